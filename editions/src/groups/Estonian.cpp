// Texts of the Estonian group (Estonian). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Estonian = with_language_code(Default, "et");

}  // namespace tirsel::groups
