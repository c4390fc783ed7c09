// Texts of the Thai group (Thai). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Thai = with_language_code(Default, "th");

}  // namespace tirsel::groups
