// Texts of the Malaysian group (Malaysian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Malaysian = with_language_code(Default, "ms");

}  // namespace tirsel::groups
