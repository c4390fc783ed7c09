// Texts of the Arabic group (Arabic, ArabicSVD). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Arabic = with_language_code(Default, "ar");

}  // namespace tirsel::groups
