// Texts of the Slovenian group (Slovenian, Slovenian1882). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Slovenian = with_language_code(Default, "sl");

}  // namespace tirsel::groups
