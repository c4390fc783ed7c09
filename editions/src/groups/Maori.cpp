// Texts of the Maori group (Maori). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Maori = with_language_code(Default, "mi");

}  // namespace tirsel::groups
