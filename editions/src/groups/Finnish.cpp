// Texts of the Finnish group (Finnish, Finnish1776, Finnish1992). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Finnish = with_language_code(Default, "fi");

}  // namespace tirsel::groups
