// Texts of the Urdu group (Urdu, Urdu2017). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Urdu = with_language_code(Default, "ur");

}  // namespace tirsel::groups
