// Texts of the Malayalam group (Malayalam). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Malayalam = with_language_code(Default, "ml");

}  // namespace tirsel::groups
