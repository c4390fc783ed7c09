// Texts of the Korean group (Korean, KoreanAEB, KoreanKLB, KoreanTKV). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Korean = with_language_code(Default, "ko");

}  // namespace tirsel::groups
