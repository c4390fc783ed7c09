// Texts of the Wolaytta group (Wolaytta): English, with book names and the sample verses in Wolaytta.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Wolaytta = [] {
  GroupTexts texts = Default;
  texts.languageCode = "am_ET";
  texts.settingsPageVerse1 = "Ta Xoossaa Na7aa Wangeelaa odiyada ta ayyaanaappe haggaaziya Xoossay ta markka";
  texts.settingsPageVerse2 = "Ha77i Xoossaa sheniyan intteko yaanaadan, ogee tawu doyanaadan ta ubbatoo woossays";
  setBookNames(texts, 1,
               {"Doomettaabaa", "Kessaabaa", "Wogaabaa", "Qoodaabaa", "Zaarettido Wogaa", "Yaasu",
                "Daannatu Maxaafaa"});  // books 1-7
  setBookNames(texts, 9,
               {"1 Sameela", "2 Sameela", "1 Kawotu", "2 Kawotu", "1 Hanidabaa Odiya", "2 Hanidabaa Odiya", "Izira",
                "Nahimiyaa", "Asttiri", "Iyyooba", "Leemiso"});  // books 9-19
  setBookNames(texts, 22,
               {"Eranchchaa", "Isiyaasa", "Ermmaasa", "Ermmaasa Zilaassaa", "Hizqqeela", "Daaneela", "Hoose7a",
                "Yuu7eela", "Amoxa", "Abddiyyu", "Yoonaasa", "Mikiyaasa", "Naahooma"});  // books 22-34
  setBookNames(texts, 37, {"Hagge"});
  setBookNames(texts, 39,
               {"Milkkiyaasa", "Maatiyoosa", "Marqqoosa", "Luqaasa", "Yohaannisa", "Kiittidoogeetu", "Koiro",
                "1 Qoronttoosa", "2 Qoronttoosa", "Galaatiyaa", "Efisoona", "Piliphphisiyuusa", "Qolasiyaasa",
                "1 Tasalonqqe", "2 Tasalonqqe", "1 Ximootiyoosa", "2 Ximootiyoosa"});  // books 39-55
  setBookNames(texts, 57,
               {"Pilimoona", "Ibraawe", "Yaaqooba", "1 PHeexiroosa", "2 PHeexiroosa", "1 Yohaannisa", "2 Yohaannisa",
                "3 Yohaannisa", "Yihudaa"});                                                          // books 57-65
  setShortBookNames(texts, 1, {"Doo", "Kes", "Wog", "Qoo", "ZaWo", "Yaas", "DaMa", "Rut"});           // books 1-8
  setShortBookNames(texts, 11, {"1Kaw", "2Kaw", "1Han", "2Han", "Izi", "Nah", "Ast", "Iyy", "Lee"});  // books 11-19
  setShortBookNames(
      texts, 22,
      {"Era", "Isi", "Erm", "ErZi", "Hiz", "Daan", "Hoo", "Yuu", "Amo", "Abd", "Yoo", "Mik", "Naa"});  // books 22-34
  setShortBookNames(texts, 37,
                    {"Hag", "Zec", "Mil", "Maa", "Mar", "Luq", "Yoh", "Kii", "Koi", "1Qor", "2Qor"});    // books 37-47
  setShortBookNames(texts, 49, {"Efi", "Pili", "Qol", "1Tas", "2Tas", "1Xim", "2Xim"});                  // books 49-55
  setShortBookNames(texts, 57, {"Pilm", "Ibr", "Yaaq", "1PHe", "2PHe", "1Yoh", "2Yoh", "3Yoh", "Yih"});  // books 57-65
  return texts;
}();

}  // namespace tirsel::groups
