// Texts of the Cebuano group (Cebuano). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Cebuano = with_language_code(Default, "ceb");

}  // namespace tirsel::groups
