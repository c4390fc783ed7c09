// Texts of the Esperanto group (Esperanto). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Esperanto = with_language_code(Default, "eo");

}  // namespace tirsel::groups
