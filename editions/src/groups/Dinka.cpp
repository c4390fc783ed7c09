// Texts of the Dinka group (Dinka): English, with New Testament book names and the sample verses in Dinka.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Dinka = [] {
  GroupTexts texts = Default;
  texts.languageCode = "ar_SD";
  texts.settingsPageVerse1 = "Nhialic, ke ɣɛn lɔ̈ŋ ë lɔ̈ɔ̈m ë wëi ë yɛn, ë Wël Puɔth ë Wënde, ee caatɛ ë yɛn";
  texts.settingsPageVerse2 = "Ɣɛn ë lam ë thïëc, na ye Nhialic ye nhiaar, ke ɣɛn yök dhöl ba bɛn tënë wek";
  setBookNames(
      texts, 40,
      {"Matheo", "Marko", "Luka", "Joon", "Atuuc", "Roma", "1 Korinth", "2 Korinth", "Galatia", "Epethuth", "Pilipi",
       "Kolothia", "1 Thethalonika", "2 Thethalonika", "1 Timothï", "2 Timothï", "Tito"});  // books 40-56
  setBookNames(
      texts, 59,
      {"Jemith", "1 Pïtɛr", "2 Pïtɛr", "1 Joon", "2 Joon", "3 Joon", "Jut", "Nyuuth tënë Joon"});  // books 59-66
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luk", "Joon", "Atu"});                              // books 40-44
  setShortBookNames(texts, 46, {"1Kor", "2Kor"});                                                  // books 46-47
  setShortBookNames(texts, 49, {"Epe", "Pil", "Kol"});                                             // books 49-51
  setShortBookNames(texts, 57, {"Phm"});
  setShortBookNames(texts, 59, {"Jem", "1Pït", "2Pït", "1Jo", "2Jo", "3Jo", "Jut", "NyJo"});  // books 59-66
  return texts;
}();

}  // namespace tirsel::groups
