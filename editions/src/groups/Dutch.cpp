// Texts of the Dutch group (Dutch, Dutch1939, Dutch2007). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Dutch = with_language_code(Default, "nl");

}  // namespace tirsel::groups
