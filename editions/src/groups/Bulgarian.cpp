// Texts of the Bulgarian group (Bulgarian, Bulgarian1914). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Bulgarian = with_language_code(Default, "bg");

}  // namespace tirsel::groups
