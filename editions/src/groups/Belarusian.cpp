// Texts of the Belarusian group (Belarusian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Belarusian = with_language_code(Default, "be");

}  // namespace tirsel::groups
