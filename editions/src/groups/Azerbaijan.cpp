// Texts of the Azerbaijan group (Azerbaijan, AzerbaijanSouth). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts Azerbaijan = with_language_code(Default, "az");

}  // namespace tirsel::groups
