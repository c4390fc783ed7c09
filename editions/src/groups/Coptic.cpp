// Texts of the Coptic group (Coptic, CopticSahidic). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Coptic = with_language_code(Default, "ar_EG");

}  // namespace tirsel::groups
