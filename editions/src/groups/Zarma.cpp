// Texts of the Zarma group (Zarma). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Zarma = with_language_code(Default, "en_NG");

}  // namespace tirsel::groups
