// Texts of the Nepali group (Nepali, NepaliTamang). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Nepali = with_language_code(Default, "ne");

}  // namespace tirsel::groups
