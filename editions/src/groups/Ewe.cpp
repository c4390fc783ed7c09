// Texts of the Ewe group (Ewe): English, with book names and the sample verses in Ewe.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Ewe = [] {
  GroupTexts texts = Default;
  texts.languageCode = "sw_CD";
  texts.settingsPageVerse1 =
      "Elabena Mawu, amesi subɔm mele kple nye gbɔgbɔ le eƒe Vi la ƒe nyanyui la me la, enye nye ɖasefo";
  texts.settingsPageVerse2 =
      "Mele biabiam ɖaa le nye gbedodoɖawo me be, ne anya wɔ la, mlɔeba la Mawu naʋu mɔ nam be mava mia gbɔ";
  setBookNames(texts, 1,
               {"1 Mose", "2 Mose", "3 Mose", "4 Mose", "5 Mose", "Yosua", "Ʋɔnudrɔlawo", "Rut"});  // books 1-8
  setBookNames(texts, 11, {"1 Fiawo", "2 Fiawo", "1 Kronika", "2 Kronika"});                        // books 11-14
  setBookNames(texts, 16, {"Nexemya"});
  setBookNames(texts, 18,
               {"Hiob", "Psalmowo", "Lododowo", "Nyagblɔla Salomo", "Hawo ƒe Ha Salomo", "Yesaya", "Yeremia",
                "Yeremiaƒe Konyifahawo", "Xezekiel"});  // books 18-26
  setBookNames(texts, 29, {"Yoel"});
  setBookNames(texts, 31,
               {"Obadya",
                "Yona",
                "Mixa",
                "Naxum",
                "Xabakuk",
                "Zesanya",
                "Xagai",
                "Zaxarya",
                "Maleaxi",
                "Mateo",
                "Marko",
                "Luka",
                "Yohanes",
                "Dɔwɔwɔwo",
                "Romatɔwo",
                "1 Korintotɔwo",
                "2 Korintotɔwo",
                "Galatiatɔwo",
                "Efesotɔwo",
                "Filipitɔwo",
                "Kolosetɔwo",
                "1 Tesalonikatɔwo",
                "2 Tesalonikatɔwo",
                "1 Timoteo",
                "2 Timoteo",
                "Tito",
                "Filemon",
                "Hebritɔwo",
                "Yakobo",
                "1 Petro",
                "2 Petro",
                "1 Yohanes",
                "2 Yohanes",
                "3 Yohanes",
                "Yuda",
                "Nyaɖeɖefia"});                                                           // books 31-66
  setShortBookNames(texts, 1, {"1Mo", "2Mo", "3Mo", "4Mo", "5Mo", "Yos", "Ʋɔn", "Rut"});  // books 1-8
  setShortBookNames(texts, 11, {"1Fia", "2Fia", "1Kro", "2Kro"});                         // books 11-14
  setShortBookNames(texts, 16,
                    {"Nex", "Est", "Hio", "Psa", "Lod", "Nyag", "Haw", "Yes", "Yer", "YeKo", "Xez"});  // books 16-26
  setShortBookNames(texts, 29, {"Yoe"});
  setShortBookNames(texts, 31, {"Oba", "Yona", "Mix", "Nax", "Xab", "Zes", "Xag", "Zax"});  // books 31-38
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luk", "Yoh", "Dɔw"});                        // books 40-44
  setShortBookNames(texts, 46, {"1Kor", "2Kor"});                                           // books 46-47
  setShortBookNames(texts, 49, {"Efe", "Fil", "Kol", "1Tes", "2Tes"});                      // books 49-53
  setShortBookNames(texts, 57, {"Flm"});
  setShortBookNames(texts, 59, {"Yak"});
  setShortBookNames(texts, 62, {"1Yoh", "2Yoh", "3Yoh", "Yuda", "Nya"});  // books 62-66
  return texts;
}();

}  // namespace tirsel::groups
