// Texts of the Swahili group (Swahili). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Swahili = with_language_code(Default, "sw");

}  // namespace tirsel::groups
