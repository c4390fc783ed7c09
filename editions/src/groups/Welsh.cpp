// Texts of the Welsh group (Welsh). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Welsh = with_language_code(Default, "cy");

}  // namespace tirsel::groups
