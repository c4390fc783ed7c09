// Texts of the Albanian group (Albanian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Albanian = with_language_code(Default, "sq");

}  // namespace tirsel::groups
