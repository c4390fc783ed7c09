// Texts of the Romani group (Romani). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Romani = with_language_code(Default, "ro");

}  // namespace tirsel::groups
