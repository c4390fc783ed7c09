// Texts of the Romani group (Romani): English, with New Testament book names and the sample verses in Romani.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Romani = [] {
  GroupTexts texts = Default;
  texts.languageCode = "ro";
  texts.settingsPageVerse1 =
      "Bo o Del, savoske služinav mire voďaha andro lačho laviben pal leskero Čhavo, hino mange svedkos";
  texts.settingsPageVerse2 = "Sar furt mangav andre mire modlitbi, hoj akana paľis te šaj avav ke tumende";
  setBookNames(texts, 40,
               {"Matuš",
                "Marek",
                "Lukaš",
                "Jan",
                "Skutki",
                "Rimanenge",
                "1 Korinťanenge",
                "2 Korinťanenge",
                "Galaťanenge",
                "Efežanenge",
                "Filipanenge",
                "Kološanenge",
                "1 Tesaloničanenge",
                "2 Tesaloničanenge",
                "1 Timoteoske",
                "2 Timoteoske",
                "Titoske",
                "Filemonoske",
                "Židenge",
                "Jakob"});                                                                               // books 40-59
  setBookNames(texts, 62, {"1 Jan", "2 Jan", "3 Jan", "Juda", "Zjaveňie"});                              // books 62-66
  setShortBookNames(texts, 40, {"Mat", "Mar", "Luk", "Jan", "Sku", "Rim", "1Ko", "2Ko"});                // books 40-47
  setShortBookNames(texts, 49, {"Efe", "Fil", "Kol", "1Te", "2Te", "1Ti", "2Ti"});                       // books 49-55
  setShortBookNames(texts, 57, {"Fil", "Žid", "Jak", "1Pe", "2Pe", "1Ja", "2Ja", "3Ja", "Jud", "Zja"});  // books 57-66
  return texts;
}();

}  // namespace tirsel::groups
