// Texts of the Shona group (Shona). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Shona = with_language_code(Default, "sn");

}  // namespace tirsel::groups
