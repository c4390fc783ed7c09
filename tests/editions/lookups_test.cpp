#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tirsel/bible_language.hpp"

namespace tirsel {
namespace {

using K = bible_Language;
using Record = bible_Language_Class;

constexpr Text allKeys[] = {
#define TIRSEL_KEY(field, key) K::field,
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
};

constexpr std::int32_t outsideBooks[] = {0, 67, -1, INT32_MIN, INT32_MAX};

// Restores the record in use after each test, so that no test leaves an edition behind.
class EditionInUse : public ::testing::Test {
 protected:
  void TearDown() override { K::current_Language = saved_; }

  static void use(std::string_view key) { K::current_Language = std::make_shared<const Record>(key); }
  // A record whose key is `key` itself, for keys the catalogue does not hold.
  static void useVerbatimKey(Text key) {
    auto record = std::make_shared<Record>("EnglishESV");
    record->set_xmlName(key);
    K::current_Language = std::move(record);
  }

 private:
  std::shared_ptr<const Record> saved_ = K::current_Language;
};

// ---- Native digits ----------------------------------------------------------------------------

struct Script {
  const char* digits;                  // zero to nine
  std::vector<std::string_view> keys;  // the catalogue keys that get them
};

const Script scripts[] = {
    {"\u09E6\u09E7\u09E8\u09E9\u09EA\u09EB\u09EC\u09ED\u09EE\u09EF", {"Bengali", "Bengali2017"}},  // Bengali
    {"\u0AE6\u0AE7\u0AE8\u0AE9\u0AEA\u0AEB\u0AEC\u0AED\u0AEE\u0AEF", {"Gujarati"}},                // Gujarati
    {"\u1040\u1041\u1042\u1043\u1044\u1045\u1046\u1047\u1048\u1049", {"Burmese"}},                 // Myanmar
    {"\u17E0\u17E1\u17E2\u17E3\u17E4\u17E5\u17E6\u17E7\u17E8\u17E9", {"Khmer", "Khmer2012"}},      // Khmer
    {"\u0E50\u0E51\u0E52\u0E53\u0E54\u0E55\u0E56\u0E57\u0E58\u0E59", {"Thai"}},                    // Thai
    {"\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E\u096F",
     {"Hindi", "HindiERV", "Marathi", "Nepali", "NepaliTamang"}},                               // Devanagari
    {"\u0C66\u0C67\u0C68\u0C69\u0C6A\u0C6B\u0C6C\u0C6D\u0C6E\u0C6F", {"Telugu"}},               // Telugu
    {"\u0CE6\u0CE7\u0CE8\u0CE9\u0CEA\u0CEB\u0CEC\u0CED\u0CEE\u0CEF", {"Kannada"}},              // Kannada
    {"\u0B66\u0B67\u0B68\u0B69\u0B6A\u0B6B\u0B6C\u0B6D\u0B6E\u0B6F", {"Odia"}},                 // Oriya
    {"\u0BE6\u0BE7\u0BE8\u0BE9\u0BEA\u0BEB\u0BEC\u0BED\u0BEE\u0BEF", {"Tamil"}},                // Tamil
    {"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669", {"Arabic", "ArabicSVD"}},  // Arabic-Indic
    {"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9",
     {"Persian", "PersianDari", "Urdu", "Urdu2017"}},                                 // Extended Arabic-Indic
    {"\u0D66\u0D67\u0D68\u0D69\u0D6A\u0D6B\u0D6C\u0D6D\u0D6E\u0D6F", {"Malayalam"}},  // Malayalam
};

using ConvertNumerals = EditionInUse;

TEST_F(ConvertNumerals, EachScriptCatchesItsKeysAndEveryOtherKeyKeepsAsciiDigits) {
  std::set<std::string_view> caught;
  for (const Script& script : scripts)
    for (const std::string_view key : script.keys) {
      use(key);
      EXPECT_EQ(K::ConvertNumerals("0123456789"), script.digits) << key;
      caught.insert(key);
    }
  for (const Text key : allKeys) {
    if (caught.contains(key.view())) continue;
    use(key.view());
    EXPECT_EQ(K::ConvertNumerals("0123456789"), "0123456789") << key;
  }
}

TEST_F(ConvertNumerals, ReplacesOnlyAsciiDigitsAndKeepsEverythingElseInPlace) {
  const struct {
    std::string_view key;
    std::string_view input;
    std::string_view expected;
  } cases[] = {
      {"Hindi", "150", "\u0967\u096B\u0966"},
      {"Khmer", "007", "\u17E0\u17E0\u17E7"},  // leading zeros are converted, not dropped
      {"Arabic", "Psalm 23:1-6", "Psalm \u0662\u0663:\u0661-\u0666"},
      {"Arabic", "\u0967 5", "\u0967 \u0665"},    // another script's digit stays as it is
      {"Hindi", "\u0967\u0968", "\u0967\u0968"},  // already native
      {"Thai", "abc", "abc"},
      {"Persian", "", ""},
      {"Polish", "150", "150"},
  };
  for (const auto& c : cases) {
    use(c.key);
    EXPECT_EQ(K::ConvertNumerals(c.input), c.expected) << c.key << " \"" << c.input << '"';
  }
}

TEST_F(ConvertNumerals, FirstRuleWhoseNameTheKeyContainsWins) {
  const struct {
    Text key;
    const char* expected;  // the digits of "0129"
  } cases[] = {
      {Text{"ArabicBengali"}, "\u09E6\u09E7\u09E8\u09EF"},  // Bengali is tested before Arabic
      {Text{"PersianArabic"}, "\u0660\u0661\u0662\u0669"},  // Arabic before Persian
      {Text{"ThaiKhmer"}, "\u17E0\u17E1\u17E2\u17E9"},      // Khmer before Thai
      {Text{"TamilTelugu"}, "\u0C66\u0C67\u0C68\u0C6F"},    // Telugu before Tamil
      {Text{"OldUrdu"}, "\u06F0\u06F1\u06F2\u06F9"},        // a name anywhere in the key
      {Text{"hindi"}, "0129"},                              // names are case-sensitive
      {Text{"MARATHI"}, "0129"},
  };
  for (const auto& c : cases) {
    useVerbatimKey(c.key);
    EXPECT_EQ(K::ConvertNumerals("0129"), c.expected) << c.key;
  }
}

TEST_F(ConvertNumerals, FollowsAChangeOfEditionInUse) {
  use("Thai");
  EXPECT_EQ(K::ConvertNumerals("12"), "\u0E51\u0E52");
  use("Polish");
  EXPECT_EQ(K::ConvertNumerals("12"), "12");
}

TEST_F(ConvertNumerals, FailsClearlyWithoutARecordInUse) {
  K::current_Language = nullptr;
  EXPECT_THROW(K::ConvertNumerals("1"), std::logic_error);
}

// ---- English book names -----------------------------------------------------------------------

// clang-format off
constexpr std::string_view englishBooks[66] = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "1 Samuel",
    "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra", "Nehemiah", "Esther", "Job",
    "Psalms", "Proverbs", "Ecclesiastes", "Song of Solomon", "Isaiah", "Jeremiah", "Lamentations", "Ezekiel",
    "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah",
    "Haggai", "Zechariah", "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 Corinthians",
    "2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "1 Thessalonians",
    "2 Thessalonians", "1 Timothy", "2 Timothy", "Titus", "Philemon", "Hebrews", "James", "1 Peter",
    "2 Peter", "1 John", "2 John", "3 John", "Jude", "Revelation"
};
// clang-format on

using GetEnglishBibleName = EditionInUse;

TEST_F(GetEnglishBibleName, NamesEveryBook) {
  for (std::int32_t book = 1; book <= 66; ++book)
    EXPECT_EQ(K::getEnglishBibleName(book), englishBooks[book - 1]) << "book " << book;
}

TEST_F(GetEnglishBibleName, BookZeroIsNullAndOtherNumbersFail) {
  EXPECT_TRUE(K::getEnglishBibleName(0).is_null());
  for (const std::int32_t book : outsideBooks) {
    if (book == 0) continue;
    EXPECT_THROW(K::getEnglishBibleName(book), std::out_of_range) << "book " << book;
  }
}

TEST_F(GetEnglishBibleName, IsEnglishWhateverEditionIsInUse) {
  K::current_Language = nullptr;
  EXPECT_EQ(K::getEnglishBibleName(43), "John");
  for (const std::string_view key : {"RussianSynodal", "Khmer", "Arabic"}) {
    use(key);
    EXPECT_EQ(K::getEnglishBibleName(43), "John") << key;
  }
}

// ---- Testament coverage -----------------------------------------------------------------------

// clang-format off
const std::set<std::string_view> newTestamentOnly = {
    "Latvian", "Basque", "Jamaican", "Nahuatl", "Kiche", "Quechuan", "Gujarati", "Wolaytta", "Dinka",
    "Kabyle", "Ewe", "Berber", "Romani", "Wolof", "Kurdish", "Bengali", "Urdu", "Punjabi", "Aramaic",
    "Coptic", "CopticSahidic", "Armenian", "Malaysian", "PapuaNewGuinea", "Czech", "Slovenian", "Greek",
    "Danish1819", "Portuguese", "Turkish", "Nepali", "Khmer2012", "Khmer", "Amharic", "Japanese",
    "Ukrainian", "EnglishASV", "Croatian", "Lithuanian", "Hungarian", "Finnish", "Norwegian", "Swedish",
    "German", "French", "Qeqchi", "Maori", "Hindi", "HindiERV", "Odia", "Kannada", "Malayalam", "Tamil",
    "Telugu", "Burmese", "Cebuano", "Tagalog", "Kazakhstan", "Thai", "Zarma", "Swahili", "Shona", "Malagasy",
    "Haitian", "Arabic", "Persian", "Indonesian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Korean", "Latin", "Welsh", "Dutch", "Xhosa", "Serbian", "Slovakian"
};
// clang-format on

TEST(GetIfOldAndNewTestamentExsist, OnlyTheNewTestamentKeysAreOnlyNew) {
  for (const Text key : allKeys) {
    const std::string_view expected = newTestamentOnly.contains(key.view()) ? "OnlyNew" : "All";
    EXPECT_EQ(K::getIfOldAndNewTestamentExsist(key), expected) << key;
    EXPECT_EQ(K::getIfOldAndNewTestamentExsist(key.view()), expected) << key;
  }
}

TEST(GetIfOldAndNewTestamentExsist, OfferedEditionsWithBothTestaments) {
  // clang-format off
  const Text offered[] = {
      K::classRussianSynodal, K::classBelarusian, K::classUkrainian, K::classPolish, K::classSerbian,
      K::classBulgarian, K::classSlovakian, K::classCzech, K::classRomanian, K::classAzerbaijan,
      K::classAlbanian, K::classCroatian, K::classLatvian, K::classLithuanian, K::classHungarian,
      K::classFinnish, K::classNorwegian, K::classSwedish, K::classGreek, K::classHebrew, K::classGerman,
      K::classFrench, K::classItalian, K::classSpanish, K::classPortuguese, K::classKiche, K::classQeqchi,
      K::classMalaysian, K::classPapuaNewGuinea, K::classTurkish, K::classHindi, K::classKannada,
      K::classMarathi, K::classTelugu, K::classBurmese, K::classNepali, K::classCebuano, K::classTagalog,
      K::classCambodianKhmer, K::classThai, K::classNiger, K::classMadagascar, K::classHaitian,
      K::classArabic, K::classPersian, K::classIndonesian, K::classVietnamese, K::classChineseSimplified,
      K::classChineseTraditional, K::classJapanese, K::classKorean, K::classEnglishKJ, K::classEnglishASV,
      K::classLatin
  };
  const std::set<std::string_view> both = {
      "RussianSynodal", "Belarusian", "Polish", "Bulgarian", "Romanian", "Azerbaijan", "Albanian", "Hebrew",
      "Italian", "Spanish", "Marathi", "EnglishKJ"
  };
  // clang-format on
  for (const Text key : offered)
    EXPECT_EQ(K::getIfOldAndNewTestamentExsist(key), both.contains(key.view()) ? "All" : "OnlyNew") << key;
}

TEST(GetIfOldAndNewTestamentExsist, OnlyTheWholeExactKeyCounts) {
  for (const std::string_view other : {"latvian", " Latvian", "Latvian ", "Latvia", "LatvianX", "classMorocco", ""})
    EXPECT_EQ(K::getIfOldAndNewTestamentExsist(other), "All") << '"' << other << '"';
  EXPECT_EQ(K::getIfOldAndNewTestamentExsist(nullptr), "All");
  EXPECT_EQ(K::getIfOldAndNewTestamentExsist(Text{}), "All");
}

// ---- Web-site language order ------------------------------------------------------------------

TEST(GetLanguageOrder_ForWebsite, SamplePositions) {
  // clang-format off
  const struct {
    std::string_view key;
    std::int32_t position;
  } cases[] = {
      {"RussianSynodal", 1}, {"Romanian", 15}, {"Azerbaijan", 16}, {"Albanian", 19}, {"Slovenian", 20},
      {"Finnish1776", 30}, {"Finnish1992", 31}, {"GreekModernFPB", 41}, {"Maori", 74},
      {"PapuaNewGuineaTokPisin", 77}, {"Nepali", 90}, {"NepaliTamang", 91}, {"Khmer", 95}, {"Khmer2012", 96},
      {"Berber", 114}, {"Romani", 118}, {"EnglishKJ", 157}, {"CopticSahidic", 162}
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(K::getLanguageOrder_ForWebsite(c.key), c.position) << c.key;
}

TEST(GetLanguageOrder_ForWebsite, EveryPositionBelongsToOneKey) {
  const std::set<std::string_view> withoutEntry = {"Guatemalian", "Ethiopian", "Extinct", "Ndebele"};
  std::set<std::int32_t> positions;
  for (const Text key : allKeys) {
    const std::int32_t position = K::getLanguageOrder_ForWebsite(key);
    if (withoutEntry.contains(key.view())) {
      EXPECT_EQ(position, 1) << key;
    } else {
      EXPECT_TRUE(positions.insert(position).second) << key << " shares position " << position;
      EXPECT_GE(position, 1) << key;
      EXPECT_LE(position, 162) << key;
    }
  }
}

TEST(GetLanguageOrder_ForWebsite, AnyOtherTextGetsTheFirstPosition) {
  for (const std::string_view other : {"", "albanian", " Albanian", "Albanian ", "classMorocco", "Klingon"})
    EXPECT_EQ(K::getLanguageOrder_ForWebsite(other), 1) << '"' << other << '"';
  EXPECT_EQ(K::getLanguageOrder_ForWebsite(nullptr), 1);
  EXPECT_EQ(K::getLanguageOrder_ForWebsite(Text{}), 1);
}

// ---- Web-site book names ----------------------------------------------------------------------

// Gives the web site's position known values for each test and puts the old ones back after it.
class GetBookNameAllLanguages_ForWebsite : public ::testing::Test {
 protected:
  using Site = K::currentSiteLanguage;

  void SetUp() override { place(); }
  void TearDown() override {
    Site::staticLanguage = saved_.language;
    Site::staticBook = saved_.book;
    Site::staticChapter = saved_.chapter;
    Site::staticLanguageDropSelectedIndex = saved_.dropIndex;
    Site::lastSelectedDropList_OldOrNew = saved_.oldOrNew;
  }

  static void place() {
    Site::staticLanguage = Text{"Polish"};
    Site::staticBook = 7;
    Site::staticChapter = 9;
    Site::staticLanguageDropSelectedIndex = 3;
    Site::lastSelectedDropList_OldOrNew = Text{"Old"};
  }
  static void expectOthersUntouched() {
    EXPECT_EQ(Site::staticLanguage, "Polish");
    EXPECT_EQ(Site::staticLanguageDropSelectedIndex, 3);
    EXPECT_EQ(Site::lastSelectedDropList_OldOrNew, "Old");
  }

 private:
  struct Position {
    Text language;
    std::int32_t book, chapter, dropIndex;
    Text oldOrNew;
  };
  Position saved_{Site::staticLanguage, Site::staticBook, Site::staticChapter, Site::staticLanguageDropSelectedIndex,
                  Site::lastSelectedDropList_OldOrNew};
};

TEST_F(GetBookNameAllLanguages_ForWebsite, NamesComeFromTheRecordOfTheGivenKey) {
  for (const std::string_view key : {"RussianSynodal", "Khmer", "Arabic", "EnglishKJ", "Guatemalian"})
    for (const std::int32_t book : {1, 40, 66})
      EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite(key, book), Record(key).bookName[book]) << key << ' ' << book;
  EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite(K::classCambodianKhmer, 40), Record("Khmer").bookName[40]);
}

TEST_F(GetBookNameAllLanguages_ForWebsite, TextsOutsideTheCatalogueGetEnglishNames) {
  EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite(nullptr, 1), "Genesis");
  EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite(Text{}, 40), "Matthew");
  EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite("Klingon", 40), "Matthew");
  EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite("", 66), "Revelation");
}

TEST_F(GetBookNameAllLanguages_ForWebsite, BooksInRangeLeaveThePositionAlone) {
  for (const std::int32_t book : {1, 66}) {
    EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite(nullptr, book), englishBooks[book - 1]);
    EXPECT_EQ(Site::staticBook, 7) << "book " << book;
    EXPECT_EQ(Site::staticChapter, 9) << "book " << book;
    expectOthersUntouched();
  }
}

TEST_F(GetBookNameAllLanguages_ForWebsite, BookOutOfRangeNamesBookOneAndMovesToBookFortyChapterOne) {
  for (const std::int32_t book : outsideBooks) {
    place();
    EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite(nullptr, book), "Genesis") << "book " << book;
    EXPECT_EQ(Site::staticBook, 40) << "book " << book;
    EXPECT_EQ(Site::staticChapter, 1) << "book " << book;
    expectOthersUntouched();
  }
  // A later book in range keeps the moved position.
  EXPECT_EQ(K::getBookNameAllLanguages_ForWebsite("Klingon", 66), "Revelation");
  EXPECT_EQ(Site::staticBook, 40);
  EXPECT_EQ(Site::staticChapter, 1);
}

// ---- Arabic-type editions ---------------------------------------------------------------------

TEST(IsArabicTypeLanguage, TrueForTheEightKeysOnly) {
  // clang-format off
  const std::set<std::string_view> arabicType = {
      "Arabic", "ArabicSVD", "Persian", "PersianDari", "Urdu", "Urdu2017", "Hebrew", "Aramaic"
  };
  // clang-format on
  for (const Text key : allKeys) {
    EXPECT_EQ(K::isArabicTypeLanguage(key), arabicType.contains(key.view())) << key;
    EXPECT_EQ(K::isArabicTypeLanguage(key.view()), arabicType.contains(key.view())) << key;
  }
}

TEST(IsArabicTypeLanguage, FalseForAnyOtherText) {
  for (const std::string_view other :
       {"arabic", " Arabic", "Arabic ", "ArabicSVDx", "Arab", "PersianDar", "MyHebrew", ""})
    EXPECT_FALSE(K::isArabicTypeLanguage(other)) << '"' << other << '"';
  EXPECT_FALSE(K::isArabicTypeLanguage(nullptr));
  EXPECT_FALSE(K::isArabicTypeLanguage(Text{}));
}

// ---- English month names ----------------------------------------------------------------------

TEST(GetEnglishMonthText, NamesEachMonthAndGivesAnEmptyTextOtherwise) {
  // clang-format off
  constexpr std::string_view months[12] = {
      "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
      "November", "December"
  };
  // clang-format on
  for (std::int32_t month = 1; month <= 12; ++month)
    EXPECT_EQ(K::getEnglishMonthText(month), months[month - 1]) << "month " << month;
  for (const std::int32_t month : {0, 13, -1, INT32_MIN, INT32_MAX}) {
    const Text text = K::getEnglishMonthText(month);
    EXPECT_FALSE(text.is_null()) << "month " << month;
    EXPECT_EQ(text, "") << "month " << month;
  }
}

}  // namespace
}  // namespace tirsel
