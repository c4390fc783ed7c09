// Texts of the Croatian group (Croatian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Croatian = with_language_code(Default, "hr");

}  // namespace tirsel::groups
