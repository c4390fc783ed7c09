// Texts of the EnglishESV group (EnglishESV, EnglishASV, EnglishNIV, EnglishNASB, EnglishNLT, EnglishNKJ, EnglishKJ,
// EnglishAmplified, EnglishDarby): the default group's English texts, one caption apart; its book names are the English
// names of the whole system.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts EnglishESV = [] {
  GroupTexts texts = Default;
  texts.fromSelfToSwedish1873 = "Swedish";
  return texts;
}();

}  // namespace tirsel::groups
