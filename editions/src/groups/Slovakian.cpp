// Texts of the Slovakian group (Slovakian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Slovakian = with_language_code(Default, "sk");

}  // namespace tirsel::groups
