// Texts of the Marathi group (Marathi). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Marathi = with_language_code(Default, "mr");

}  // namespace tirsel::groups
