// Texts of the Berber group (Berber). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Berber = with_language_code(Default, "ar-DZ");

}  // namespace tirsel::groups
