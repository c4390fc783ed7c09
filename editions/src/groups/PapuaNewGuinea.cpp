// Texts of the PapuaNewGuinea group (PapuaNewGuinea, PapuaNewGuineaTokPisin): English, with New Testament book names
// and the sample verses in languages of Papua New Guinea.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts PapuaNewGuinea = [] {
  GroupTexts texts = Default;
  texts.fromSelfToPapuaNewGuinea = "Papua New Guniea";
  texts.languageCode = "id";
  texts.bibleNameInOwnLanguage = "Papua New Guniea Holy Bible";
  texts.settingsPageVerse1 =
      "God em i save long mi, mi save mekim wok bilong em long spirit bilong mi na autim gutnius bilong Pikinini "
      "bilong em";
  texts.settingsPageVerse2 =
      "Na oltaim mi save beten strong long God, inap em i opim rot bilong mi long kam lukim yupela ";
  setBookNames(texts, 40,
               {"Matyu",   "Mak",     "Luk",     "Jon",    "Asá yerewí Uni", "Rom",           "1 Korin",  "2 Korin",
                "Galesia", "Efesus",  "Filipal", "Kolosi", "1 Tesalonaika",  "2 Tesalonaika", "1 Timoti", "2 Timoti",
                "Taitus",  "Filemon", "Hibru",   "Jems",   "1 Pita",         "2 Pita",        "1 Jon",    "2 Jon",
                "3 Jon",   "Jut"});                                                                      // books 40-65
  setShortBookNames(texts, 40, {"Mat", "Mak", "Luk", "Jon", "AsUn"});                                    // books 40-44
  setShortBookNames(texts, 46, {"1Ko", "2Ko"});                                                          // books 46-47
  setShortBookNames(texts, 49, {"Efe", "Fil", "Kol", "1Te", "2Te"});                                     // books 49-53
  setShortBookNames(texts, 56, {"Tai", "Fil", "Hib", "Jem", "1Pi", "2Pi", "1Jo", "2Jo", "3Jo", "Jut"});  // books 56-65
  return texts;
}();

}  // namespace tirsel::groups
