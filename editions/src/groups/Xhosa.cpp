// Texts of the Xhosa group (Xhosa): English, with book names, two captions and the sample verses in Xhosa.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Xhosa = [] {
  GroupTexts texts = Default;
  texts.fromSelfToMalaysian = "Malaysia";
  texts.fromSelfToSotho = "IsiSuthu";
  texts.languageCode = "xh";
  texts.settingsPageVerse1 = "Kuba uThixo, endimkhonza ngomoya wam ezindabeni ezilungileyo zoNyana wakhe, linqina lam ";
  texts.settingsPageVerse2 = "ndisoloko ndicela ukuba ngandlela ithile ekugqibeleni ndiphumelele ukuza kuni ";
  setBookNames(texts, 6,
               {"Yoshuwa", "Abagwebi", "Rute", "1 Samuweli", "2 Samuweli", "1 Ukumkani", "2 Ukumkani"});  // books 6-12
  setBookNames(texts, 15, {"Ezera", "Nehemiya", "Estere", "Yobhi", "Umhobe", "Imizekeliso"});             // books 15-20
  setBookNames(texts, 22,
               {"Solomon", "Isaya", "Yeremiya", "Izimbonono", "Hezekile", "Daniyeli", "Hoseya", "Yoweli", "Amosi",
                "Obhadiya", "Yona", "Mika"});  // books 22-33
  setBookNames(
      texts, 35,
      {"Habhakuki", "Zefaniya", "Hagayi", "Zekariya", "Malaki", "Mateyu", "Marko", "Luka", "Yohane"});  // books 35-43
  setBookNames(texts, 45,
               {"Roma",         "1 Korinte", "2 Korinte", "Galati",   "Efese",   "Filipi",     "Kolose", "1 Tesalonika",
                "2 Tesalonika", "1 Timoti",  "2 Timoti",  "Tito",     "Filemon", "Hebhere",    "Yakobi", "1 Petros",
                "2 Petros",     "1 Yohane",  "2 Yohane",  "3 Yohane", "Yuda",    "Isityhilelo"});  // books 45-66
  setShortBookNames(texts, 2, {"Exo"});
  setShortBookNames(texts, 6, {"Yos", "Aba", "Rut", "1Sa", "2Sa", "1Uk", "2Uk"});  // books 6-12
  setShortBookNames(texts, 15, {"Ezr"});
  setShortBookNames(texts, 17, {"Est", "Yob", "Umh", "Imi"});                      // books 17-20
  setShortBookNames(texts, 24, {"Yer", "Izi", "Hez"});                             // books 24-26
  setShortBookNames(texts, 29, {"Yow", "Amo", "Obh", "Yon", "Mik"});               // books 29-33
  setShortBookNames(texts, 36, {"Zef", "Hag", "Zek"});                             // books 36-38
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luk", "Yoh", "Act"});               // books 40-44
  setShortBookNames(texts, 46, {"1Ko", "2Ko"});                                    // books 46-47
  setShortBookNames(texts, 49, {"Ef", "Fil", "Kol", "1Te", "2Te", "1Ti", "2Ti"});  // books 49-55
  setShortBookNames(texts, 57, {"Fil"});
  setShortBookNames(texts, 59, {"Yak", "1Pe", "2Pe", "1Yo", "2Yo", "3Yo", "Yud", "Isi"});  // books 59-66
  return texts;
}();

}  // namespace tirsel::groups
