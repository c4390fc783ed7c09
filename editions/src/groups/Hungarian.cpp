// Texts of the Hungarian group (Hungarian, HungarianKaroli). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Hungarian = with_language_code(Default, "hu");

}  // namespace tirsel::groups
