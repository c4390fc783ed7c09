// Texts of the Kazakhstan group (Kazakhstan). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kazakhstan = with_language_code(Default, "kk");

}  // namespace tirsel::groups
