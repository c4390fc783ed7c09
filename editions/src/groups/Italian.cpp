// Texts of the Italian group (Italian, ItalianLaNuovaDiodati, ItalianRiveduta). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Italian = with_language_code(Default, "it");

}  // namespace tirsel::groups
