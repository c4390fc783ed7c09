// Texts of the Portuguese group (Portuguese, PortugueseAlmeida1628, PortugueseAlmeida1753, PortugueseCAP, PortugueseVFL). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Portuguese = with_language_code(Default, "pt");

}  // namespace tirsel::groups
