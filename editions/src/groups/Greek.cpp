// Texts of the Greek group (Greek, GreekModernFPB, GreekGNT, GreekModern1904). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Greek = with_language_code(Default, "el");

}  // namespace tirsel::groups
