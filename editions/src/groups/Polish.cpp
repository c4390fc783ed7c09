// Texts of the Polish group (Polish, PolishGdansk). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Polish = with_language_code(Default, "pl");

}  // namespace tirsel::groups
