// Texts of the Afrikaans group (Afrikaans). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Afrikaans = with_language_code(Default, "af");

}  // namespace tirsel::groups
