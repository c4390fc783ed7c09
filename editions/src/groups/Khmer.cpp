// Texts of the Khmer group (Khmer, Khmer2012). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Khmer = with_language_code(Default, "km");

}  // namespace tirsel::groups
