// Texts of the Somalian group (Somalian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Somalian = with_language_code(Default, "so");

}  // namespace tirsel::groups
