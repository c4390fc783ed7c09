// Texts of the Kiche group (Kiche, Qeqchi, Quechuan). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kiche = with_language_code(Default, "qu");

}  // namespace tirsel::groups
