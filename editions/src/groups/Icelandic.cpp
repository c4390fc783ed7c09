// Texts of the Icelandic group (Icelandic). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Icelandic = with_language_code(Default, "is");

}  // namespace tirsel::groups
