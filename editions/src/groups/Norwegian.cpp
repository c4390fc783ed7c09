// Texts of the Norwegian group (Norwegian, Norwegian1921). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Norwegian = with_language_code(Default, "no");

}  // namespace tirsel::groups
