// Texts of the Telugu group (Telugu). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Telugu = with_language_code(Default, "te");

}  // namespace tirsel::groups
