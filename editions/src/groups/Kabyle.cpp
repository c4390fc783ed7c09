// Texts of the Kabyle group (Kabyle): English, with New Testament book names and the sample verses in Kabyle.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Kabyle = [] {
  GroupTexts texts = Default;
  texts.languageCode = "kab";
  texts.settingsPageVerse1 = "Acku Ṛebbi, win i qeddceɣ s ṛṛuḥ-iw deg Lexbar yelhan n Mmi-s, d anagi-w";
  texts.settingsPageVerse2 = "Ttḥellileɣ-t yal tikkelt ma yella tura ad iyi-d-yefk abrid ad d-awḍeɣ ɣur-wen";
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
