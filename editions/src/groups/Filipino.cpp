// Texts of the Filipino group (Filipino). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Filipino = with_language_code(Default, "fil");

}  // namespace tirsel::groups
