// Texts of the Kabyle group (Kabyle). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kabyle = with_language_code(Default, "kab");

}  // namespace tirsel::groups
