// Texts of the Nahuatl group (Nahuatl): the Spanish group's texts.
#include "groups.hpp"

namespace tirsel::groups {

constexpr GroupTexts Nahuatl = withLanguageCode(Spanish, "nah");

}  // namespace tirsel::groups
