// Texts of the RussianSynodal group (RussianSynodal). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts RussianSynodal = with_language_code(Default, "ru");

}  // namespace tirsel::groups
