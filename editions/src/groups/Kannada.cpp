// Texts of the Kannada group (Kannada). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kannada = with_language_code(Default, "kn");

}  // namespace tirsel::groups
