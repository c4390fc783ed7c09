// Texts of the Spanish group (Spanish, Spanish1569, Spanish1989). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Spanish = with_language_code(Default, "es");

}  // namespace tirsel::groups
