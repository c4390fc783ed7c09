// Texts of the Wolaytta group (Wolaytta). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Wolaytta = with_language_code(Default, "am_ET");

}  // namespace tirsel::groups
