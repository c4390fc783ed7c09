// Texts of the Lithuanian group (Lithuanian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Lithuanian = with_language_code(Default, "lt");

}  // namespace tirsel::groups
