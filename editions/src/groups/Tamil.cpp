// Texts of the Tamil group (Tamil). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Tamil = with_language_code(Default, "ta");

}  // namespace tirsel::groups
