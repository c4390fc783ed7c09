// Texts of the Swedish group (Swedish, Swedish1873, SwedishFolk). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Swedish = with_language_code(Default, "sv");

}  // namespace tirsel::groups
