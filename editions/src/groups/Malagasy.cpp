// Texts of the Malagasy group (Malagasy). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Malagasy = with_language_code(Default, "mg");

}  // namespace tirsel::groups
