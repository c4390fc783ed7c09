// Texts of the Turkish group (Turkish, TurkishHADI). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Turkish = with_language_code(Default, "tr");

}  // namespace tirsel::groups
