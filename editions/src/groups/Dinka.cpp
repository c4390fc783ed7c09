// Texts of the Dinka group (Dinka). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Dinka = with_language_code(Default, "ar_SD");

}  // namespace tirsel::groups
