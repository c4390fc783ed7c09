// Texts of the Punjabi group (Punjabi). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Punjabi = with_language_code(Default, "pa");

}  // namespace tirsel::groups
