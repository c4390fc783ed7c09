// Texts of the Burmese group (Burmese). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Burmese = with_language_code(Default, "my");

}  // namespace tirsel::groups
