// Texts of the Danish group (Danish, Danish1819). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Danish = with_language_code(Default, "da");

}  // namespace tirsel::groups
