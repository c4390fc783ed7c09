// Texts of the Tagalog group (Tagalog): the Filipino group's texts.
#include "groups.hpp"

namespace tirsel::groups {

constexpr GroupTexts Tagalog = withLanguageCode(Filipino, "tl");

}  // namespace tirsel::groups
