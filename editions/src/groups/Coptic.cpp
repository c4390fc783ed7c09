// Texts of the Coptic group (Coptic, CopticSahidic): the default group's English texts, with the two sample verses in
// Coptic.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Coptic = [] {
  GroupTexts texts = Default;
  texts.languageCode = "ar_EG";
  texts.settingsPageVerse1 = "ⲠⲚⲞⲨⲦⲈ ⲄⲀⲢ ⲠⲈ ⲠⲀⲘⲚⲦⲢⲈ ⲠⲀⲒ ⲈϮϢⲘϢⲈ ⲚⲀϤ ϨⲘ ⲠⲀⲠⲚⲈⲨⲘⲀ ϨⲘ ⲠⲈⲨⲀⲄⲄⲈⲖⲒⲞⲚ";
  texts.settingsPageVerse2 = "ⲈⲒⲤⲞⲠⲤ ϪⲈ ⲈϢϪⲈ ⲈⲒⲈϢϬⲚ ⲞⲨϨⲒⲎ ⲦⲈⲚⲞⲨ ";
  return texts;
}();

}  // namespace tirsel::groups
