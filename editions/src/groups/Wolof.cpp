// Texts of the Wolof group (Wolof): English, with New Testament book names and the sample verses in Wolof.
#include "groups.hpp"
#include "groups/Default.hpp"
#include "site.hpp"

namespace tirsel::groups {

constexpr GroupTexts Wolof = [] {
  GroupTexts texts = Default;
  texts.languageCode = "wo";
  texts.settingsPageVerse1 = "Yàlla mi ma jaamu ak sama xel mépp ci xibaaru jàmm bu Doomam, moo ma seede";
  texts.settingsPageVerse2 = "Saa yu ma ñaanee, dama koy ñaan ba Yàlla may ma ma mën a ñëw ci yeen";
  setBookNames(texts, 40,
               {"Macë",     "Màrk",      "Luug",      "Yowaana",   "Kirist Yónni", "Room",        "1 Korent",
                "2 Korent", "Galasi",    "Efes",      "Filib",     "Kolos",        "1 Tesalonig", "2 Tesalonig",
                "1 Timote", "2 Timote",  "Tit",       "Filemon",   "Yawut",        "Saag",        "1 Piyeer",
                "2 Piyeer", "1 Yowaana", "2 Yowaana", "3 Yowaana", "Yudd",         "Peeñu"});  // books 40-66
  setShortBookNames(texts, 40,
                    {"MACË",     "MÀRK",      "LUUG",      "YOWAANA",   "KIRIST YÓNNI", "ROOM",        "1 KORENT",
                     "2 KORENT", "GALASI",    "EFES",      "FILIB",     "KOLOS",        "1 TESALONIG", "2 TESALONIG",
                     "1 TIMOTE", "2 TIMOTE",  "TIT",       "FILEMON",   "YAWUT",        "SAAG",        "1 PIYEER",
                     "2 PIYEER", "1 YOWAANA", "2 YOWAANA", "3 YOWAANA", "YUDD",         "PEEÑU"});  // books 40-66
  return texts;
}();

}  // namespace tirsel::groups
