// Texts of the Ukrainian group (Ukrainian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Ukrainian = with_language_code(Default, "uk");

}  // namespace tirsel::groups
