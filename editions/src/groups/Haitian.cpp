// Texts of the Haitian group (Haitian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Haitian = with_language_code(Default, "ht");

}  // namespace tirsel::groups
