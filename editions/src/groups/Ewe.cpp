// Texts of the Ewe group (Ewe). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Ewe = with_language_code(Default, "sw_CD");

}  // namespace tirsel::groups
