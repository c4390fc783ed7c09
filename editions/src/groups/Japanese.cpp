// Texts of the Japanese group (Japanese, Japanese1965). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Japanese = with_language_code(Default, "ja");

}  // namespace tirsel::groups
