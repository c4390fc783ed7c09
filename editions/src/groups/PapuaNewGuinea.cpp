// Texts of the PapuaNewGuinea group (PapuaNewGuinea, PapuaNewGuineaTokPisin). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts PapuaNewGuinea = with_language_code(Default, "id");

}  // namespace tirsel::groups
