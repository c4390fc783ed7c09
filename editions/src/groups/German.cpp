// Texts of the German group (German, German1545, GermanElber1905, GermanLuther1912). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts German = with_language_code(Default, "de");

}  // namespace tirsel::groups
