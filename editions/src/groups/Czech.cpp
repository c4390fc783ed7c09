// Texts of the Czech group (Czech, CzechKralichka1998, CzechEkumenicky, CzechKralichka1613). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Czech = with_language_code(Default, "cs");

}  // namespace tirsel::groups
