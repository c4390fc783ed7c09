// Texts of the Wolof group (Wolof). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Wolof = with_language_code(Default, "wo");

}  // namespace tirsel::groups
