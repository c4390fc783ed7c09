// Texts of the Kiche group (Kiche, Qeqchi, Quechuan): the Spanish group's texts, as the Nahuatl group writes them.
#include "groups.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kiche = withLanguageCode(Spanish, "qu");

}  // namespace tirsel::groups
