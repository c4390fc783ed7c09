// Texts of the Persian group (Persian, PersianDari). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Persian = with_language_code(Default, "fa");

}  // namespace tirsel::groups
