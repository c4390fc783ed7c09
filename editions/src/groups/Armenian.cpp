// Texts of the Armenian group (Armenian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Armenian = with_language_code(Default, "hy");

}  // namespace tirsel::groups
