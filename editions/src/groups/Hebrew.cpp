// Texts of the Hebrew group (Hebrew). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Hebrew = with_language_code(Default, "he");

}  // namespace tirsel::groups
