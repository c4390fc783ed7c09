// Texts of the Serbian group (Serbian, SerbianLatin). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Serbian = with_language_code(Default, "sr");

}  // namespace tirsel::groups
