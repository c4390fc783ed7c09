// Texts of the Sotho group (Sotho). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Sotho = with_language_code(Default, "st");

}  // namespace tirsel::groups
