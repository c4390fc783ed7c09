// Texts of the Latin group (Latin). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Latin = with_language_code(Default, "la");

}  // namespace tirsel::groups
