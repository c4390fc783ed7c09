// Texts of the Jamaican group (Jamaican). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Jamaican = with_language_code(Default, "jm");

}  // namespace tirsel::groups
