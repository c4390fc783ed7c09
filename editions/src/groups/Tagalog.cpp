// Texts of the Tagalog group (Tagalog). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Tagalog = with_language_code(Default, "tl");

}  // namespace tirsel::groups
