// Texts of the Hindi group (Hindi, HindiERV, Odia). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Hindi = with_language_code(Default, "hi");

}  // namespace tirsel::groups
