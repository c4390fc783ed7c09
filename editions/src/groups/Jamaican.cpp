// Texts of the Jamaican group (Jamaican): English, with New Testament book names and the sample verses in Jamaican
// Creole.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Jamaican = [] {
  GroupTexts texts = Default;
  texts.languageCode = "jm";
  texts.settingsPageVerse1 = "Kaaz Gad a mi wietnis, im we mi a sorv wid aal mi aat iina di gud nyuuz bout im Pikni ";
  texts.settingsPageVerse2 = "Mi a beg Gad se, if bai eni wie nou, mi kyan lik op pan di chaans fi kom si unu";
  setBookNames(texts, 40,
               {"Matyu",        "Maak",       "Luuk",   "Jan",       "Aks",      "Ruoman",         "1 Korintiyan",
                "2 Korintiyan", "Gyalieshan", "Ifijan", "Filipiyan", "Koloshan", "1 Tesaluoniyan", "2 Tesaluoniyan",
                "1 Timoti",     "2 Timoti",   "Taitos", "Failiiman", "Libruu",   "Jiemz",          "1 Piita",
                "2 Piita",      "1 Jan",      "2 Jan",  "3 Jan",     "Juud",     "Revilieshan"});  // books 40-66
  setShortBookNames(texts, 40,
                    {"Mat", "Maa", "Luu", "Jan", "Aks", "Ruo", "1Kor", "2Kor", "Gya", "Ifi", "Fil", "Kol", "1Tes",
                     "2Tes"});                                                                           // books 40-53
  setShortBookNames(texts, 56, {"Tai", "Fai", "Lib", "Jie", "1Pi", "2Pi", "1Ja", "2Ja", "3Ja", "Juu"});  // books 56-65
  return texts;
}();

}  // namespace tirsel::groups
