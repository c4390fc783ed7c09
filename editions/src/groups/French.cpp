// Texts of the French group (French, Basque, FrenchDarby, FrenchJerusalem, FrenchVigouroux). Until its own texts are written it carries the
// default group's English texts under its language code.
#include "groups.hpp"
#include "groups/Default.hpp"

namespace tirsel::groups {

constexpr GroupTexts French = with_language_code(Default, "fr");

}  // namespace tirsel::groups
