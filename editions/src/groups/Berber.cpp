// Texts of the Berber group (Berber): English, with the Kabyle New Testament book names and the sample verses in
// Berber.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Berber = [] {
  GroupTexts texts = Default;
  texts.languageCode = "ar-DZ";
  texts.settingsPageVerse1 = "ⴰⵛⴽⵓ ⵢⴰⴽⵓⵛ, ⵏⵏⴰ ⵖ ⵅⴻⴷⴷⵎⴻⵖ ⵙ ⵕⵕⵓⵃ ⵉⵏⵓ ⴳ ⵡⴰⵡⴰⵍ ⵉⴼⵓⵍⴽⵉⵏ ⵏ ⵎⵎⵉⵙ, ⴷ ⴰⵏⴰⴳⵉ ⵉⵏⵓ";
  texts.settingsPageVerse2 = "ⵜⴻⵜⵜⵔⴻⵖ-ⵜ ⴽⵓⵍⵍⵓ ⵜⵉⴽⴽⴰⵍ, ⵎⴰⴷ ⵉⴳⴰ ⵙ ⴽⵔⴰ ⵏ ⵓⴱⵔⵉⴷ, ⴰⴷ ⵉⵢⵉ-ⴷ-ⵢⴻⴼⴽ ⴰⴷ ⴰⵡⴹⴻⵖ ⵖⵓⵔ-ⵓⵏ";
  setBookNames(
      texts, 40,
      {"Matthieu",   "Marqus",    "Luqa",      "Yuhenna",   "Leccaln Rrusul", "Ruman",           "1 Kurintus",
       "2 Kurintus", "Galasya",   "Ifasus",    "Filibus",   "Kulus",          "1 Ticalunik",     "2 Ticalunik",
       "1 Timuti",   "2 Timuti",  "Tit",       "Filimun",   "Ieebraniyen",    "Yeequb",          "1 Bumrus",
       "2 Bumrus",   "1 Yuhenna", "2 Yuhenna", "3 Yuhenna", "Yuda",           "Awehhin Yuh enna"});  // books 40-66
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luq", "Yuh", "LeRu", "Rum", "1Kur", "2Kur"});         // books 40-47
  setShortBookNames(texts, 49, {"Ifa", "Fil", "Kul", "1Tic", "2Tic"});                               // books 49-53
  setShortBookNames(texts, 57,
                    {"Flm", "Ieeb", "Yeeq", "1Bum", "2Bum", "1Yuh", "2Yuh", "3Yuh", "Yud", "AwYu"});  // books 57-66
  return texts;
}();

}  // namespace tirsel::groups
