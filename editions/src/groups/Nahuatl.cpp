// Texts of the Nahuatl group (Nahuatl). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Nahuatl = with_language_code(Default, "nah");

}  // namespace tirsel::groups
