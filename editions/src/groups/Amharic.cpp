// Texts of the Amharic group (Amharic, AmharicTigrinya, AmharicDawro, AmharicGamo, AmharicGofa). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Amharic = with_language_code(Default, "am");

}  // namespace tirsel::groups
