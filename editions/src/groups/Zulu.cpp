// Texts of the Zulu group (Zulu). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Zulu = with_language_code(Default, "zu");

}  // namespace tirsel::groups
