// Texts of the ChineseSimplified group (ChineseSimplified, ChineseTraditional, ChineseSimplifiedNew, ChineseTraditionalERV, ChineseTraditionalNew). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts ChineseSimplified = with_language_code(Default, "zh");

}  // namespace tirsel::groups
