// Texts of the Latvian group (Latvian, LatvianGluck). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Latvian = with_language_code(Default, "lv");

}  // namespace tirsel::groups
