// Texts of the Kurdish group (Kurdish). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kurdish = with_language_code(Default, "ku");

}  // namespace tirsel::groups
