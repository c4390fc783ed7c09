// Texts of the Bengali group (Bengali, Bengali2017). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Bengali = with_language_code(Default, "bn");

}  // namespace tirsel::groups
