// Texts of the Xhosa group (Xhosa). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Xhosa = with_language_code(Default, "xh");

}  // namespace tirsel::groups
