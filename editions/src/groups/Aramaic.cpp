// Texts of the Aramaic group (Aramaic): the default group's English texts under a code of its own.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Aramaic = [] {
  GroupTexts texts = Default;
  texts.languageCode = "ar_SY";
  return texts;
}();

}  // namespace tirsel::groups
