// Texts of the Zarma group (Zarma): English, with New Testament book names in French and the sample verses in Zarma.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Zarma = [] {
  GroupTexts texts = Default;
  texts.languageCode = "en_NG";
  texts.settingsPageVerse1 = "Zama Irikoy, nga kaŋ ay ga may da ay biya a Izo Baaru Hanna ra, nga no ay seedo";
  texts.settingsPageVerse2 = "Ay ga ŋwaarayyan te, hala sohõ Irikoy ma fondo feeri ay se, ay ma kaa araŋ do";
  setBookNames(texts, 40,
               {"Matthieu", "Marc", "Lukc", "Jean", "Actes", "Romains", "1 Corinthiens", "2 Corinthiens", "Galates",
                "Ephesiens"});  // books 40-49
  setBookNames(texts, 51, {"Colossiens"});
  setBookNames(texts, 54, {"1 Timothee", "2 Timothee", "Tite"});                                          // books 54-56
  setBookNames(texts, 58, {"Hebreux", "Jacques", "1 Pierre", "2 Pierre", "1 Jean", "2 Jean", "3 Jean"});  // books 58-64
  setBookNames(texts, 66, {"Apocalypse"});
  setShortBookNames(texts, 40, {"Mat", "Marc", "Luk", "Jean", "Act"});       // books 40-44
  setShortBookNames(texts, 56, {"Tite", "Phm"});                             // books 56-57
  setShortBookNames(texts, 59, {"Jac", "1Pi", "2Pi", "1Jn", "2Jn", "3Jn"});  // books 59-64
  setShortBookNames(texts, 66, {"Apo"});
  return texts;
}();

}  // namespace tirsel::groups
