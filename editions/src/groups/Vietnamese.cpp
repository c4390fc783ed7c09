// Texts of the Vietnamese group (Vietnamese, VietnameseERV, VietnameseNVB). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Vietnamese = with_language_code(Default, "vi");

}  // namespace tirsel::groups
