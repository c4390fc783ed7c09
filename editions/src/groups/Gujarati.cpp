// Texts of the Gujarati group (Gujarati). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Gujarati = with_language_code(Default, "gu");

}  // namespace tirsel::groups
