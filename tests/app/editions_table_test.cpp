#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "editions_table.hpp"
#include "sonavel/platform/globalization.hpp"

namespace Sonavel {
namespace {

namespace p = sonavel::platform;

TEST(ChapterAddress, WorkedExamples) {
  struct Case {
    const char* key;
    const char* book;
    std::int32_t chapter;
    const char* address;
  };
  const Case cases[] = {
      {"EnglishKJ", "Genesis", 1, "https://audio.test:81/Harkwell/englishkj/genesis/001.mp3"},
      {"RussianSynodal", "1 Samuel", 17, "https://audio.test:81/Harkwell/russiansynodal/1samuel/017.mp3"},
      {"EnglishKJ", "Song of Solomon", 8, "https://audio.test:81/Harkwell/englishkj/songofsolomon/008.mp3"},
      {"EnglishKJ", "Psalms", 119, "https://audio.test:81/Harkwell/englishkj/psalms/119.mp3"},
      {"PapuaNewGuinea", "Revelation", 22, "https://audio.test:81/Harkwell/papuanewguinea/revelation/022.mp3"},
  };
  for (const Case& c : cases) EXPECT_EQ(chapterAddress("audio.test", c.key, c.book, c.chapter), c.address);
}

TEST(ChapterAddress, PaddingBounds) {
  const std::pair<std::int32_t, const char*> cases[] = {{0, "000"},   {7, "007"},     {9, "009"},
                                                        {10, "010"},  {99, "099"},    {100, "100"},
                                                        {150, "150"}, {1000, "1000"}, {-5, "00-5"}};
  for (const auto& [chapter, text] : cases) EXPECT_EQ(chapterText(chapter), text) << chapter;
}

// The folders are the server's ASCII names under every culture: under Turkish casing rules a
// capital I lower-cases to a dotless i, and "Italian" or "Isaiah" would name no folder.
TEST(ChapterAddress, FoldersIgnoreTheCulture) {
  struct CultureGuard {
    explicit CultureGuard(std::string culture) { p::TextInfo::setCurrentCulture(std::move(culture)); }
    ~CultureGuard() { p::TextInfo::setCurrentCulture(""); }
  } turkish("tr-TR");
  ASSERT_EQ(p::TextInfo::CurrentCulture().ToLower("I"), "\u0131") << "the culture in use has no Turkish casing";
  EXPECT_EQ(chapterAddress("h", "Italian", "Isaiah", 53), "https://h:81/Harkwell/italian/isaiah/053.mp3");
  EXPECT_EQ(chapterAddress("h", "Indonesian", "1 Kings", 9), "https://h:81/Harkwell/indonesian/1kings/009.mp3");
}

TEST(SpeedSteps, TableAndEverythingElse) {
  const std::pair<double, double> cases[] = {
      {0, 0.3},  {1, 0.4},   {2, 0.5},  {3, 0.6},  {4, 0.8},
      {5, 1.0},  {6, 1.2},   {7, 1.4},  {8, 1.6},  {9, 1.8},
      {10, 2.0}, {2.5, 1.0}, {-1, 1.0}, {11, 1.0}, {std::numeric_limits<double>::quiet_NaN(), 1.0}};
  for (const auto& [step, rate] : cases) EXPECT_EQ(playbackRate(step), rate) << step;
}

TEST(FirstStartGuess, CasesOfTheTable) {
  const std::pair<const char*, int> cases[] = {
      {"German (Germany)", 21},
      {"Russian", 52},
      {"russian", 1},
      {"Chinese (Traditional, Taiwan)", 48},
      {"Taiwan", 49},
      {"K'iche' (Guatemala)", 26},
      {"Kiche", 26},
      {"Malayalam", 28},
      {"English (Nigeria)", 41},
      {"Latin", 54},
      {"Serbian (Latin)", 5},
      {"", 52},
      {"Swahili", 52},
      {"Burmese", 35},
      {"Myanmar (Burma)", 35},
      {"English (United States)", 52},
  };
  for (const auto& [name, index] : cases) EXPECT_EQ(guessEditionIndex(name), index) << name;
  // The platform's English names write apostrophe-like letters where the table writes "'".
  for (const char* name :
       {"K\u02BCiche\u02BC (Guatemala)", "K\u2019iche\u2019", "K\u02BBiche\u02BB", "K\u02BCiche\u2019"})
    EXPECT_EQ(guessEditionIndex(name), 26) << name;
}

// The edition index is what the settings store keeps ("currentBibleInUse"), so each row is a
// contract with every settings file written so far: a key, caption or tag moved to another row
// shows a returning user another edition than the one chosen.
TEST(OfferedEditions, EachIndexKeepsItsKeyCaptionAndEnglishTag) {
  using R = bible_Language_Class;
  struct Row {
    std::size_t index;
    std::string_view key;
    Text (R::*caption)() const noexcept;
    std::string_view englishTag;
  };
  const Row rows[] = {
      {1, "RussianSynodal", &R::get_fromSelfToRussianSynodal, " [Russian]"},
      {2, "Belarusian", &R::get_fromSelfToBelarusian, " [Belarusian]"},
      {3, "Ukrainian", &R::get_fromSelfToUkrainian, " [Ukrainian]"},
      {4, "Polish", &R::get_fromSelfToPolish, " [Polish]"},
      {5, "Serbian", &R::get_fromSelfToSerbian, " [Serbian]"},
      {6, "Bulgarian", &R::get_fromSelfToBulgarian, " [Bulgarian]"},
      {7, "Slovakian", &R::get_fromSelfToSlovakian, " [Slovakian]"},
      {8, "Czech", &R::get_fromSelfToCzech, " [Czech]"},
      {9, "Romanian", &R::get_fromSelfToRomanian, " [Romanian]"},
      {10, "Azerbaijan", &R::get_fromSelfToAzerbaijan, " [Azerbaijan]"},
      {11, "Albanian", &R::get_fromSelfToAlbanian, " [Albanian]"},
      {12, "Croatian", &R::get_fromSelfToCroatian, " [Croatian]"},
      {13, "Latvian", &R::get_fromSelfToLatvian, " [Latvian]"},
      {14, "Lithuanian", &R::get_fromSelfToLithuanian, " [Lithuanian]"},
      {15, "Hungarian", &R::get_fromSelfToHungarian, " [Hungarian]"},
      {16, "Finnish", &R::get_fromSelfToFinnish, " [Finnish]"},
      {17, "Norwegian", &R::get_fromSelfToNorwegian, " [Norwegian]"},
      {18, "Swedish", &R::get_fromSelfToSwedish, " [Swedish]"},
      {19, "Greek", &R::get_fromSelfToGreek, " [Greek]"},
      {20, "Hebrew", &R::get_fromSelfToHebrew, " [Hebrew]"},
      {21, "German", &R::get_fromSelfToGerman, " [German]"},
      {22, "French", &R::get_fromSelfToFrench, " [French]"},
      {23, "Italian", &R::get_fromSelfToItalian, " [Italian]"},
      {24, "Spanish", &R::get_fromSelfToSpanish, " [Spanish]"},
      {25, "Portuguese", &R::get_fromSelfToPortuguese, " [Portuguese]"},
      {26, "Kiche", &R::get_fromSelfToKiche, " [Kiche]"},
      {27, "Qeqchi", &R::get_fromSelfToQeqchi, " [Qeqchi]"},
      {28, "Malaysian", &R::get_fromSelfToMalaysian, " [Malaysian]"},
      {29, "PapuaNewGuinea", &R::get_fromSelfToPapuaNewGuinea, " [Papua New Guinea]"},
      {30, "Turkish", &R::get_fromSelfToTurkish, " [Turkish]"},
      {31, "Hindi", &R::get_fromSelfToHindi, " [Hindi]"},
      {32, "Kannada", &R::get_fromSelfToKannada, " [Kannada]"},
      {33, "Marathi", &R::get_fromSelfToMarathi, " [Marathi]"},
      {34, "Telugu", &R::get_fromSelfToTelugu, " [Telugu]"},
      {35, "Burmese", &R::get_fromSelfToBurmese, " [Burmese]"},
      {36, "Nepali", &R::get_fromSelfToNepali, " [Nepali]"},
      {37, "Cebuano", &R::get_fromSelfToCebuano, " [Cebuano]"},
      {38, "Tagalog", &R::get_fromSelfToTagalog, " [Tagalog]"},
      {39, "Khmer", &R::get_fromSelfToCambodianKhmer, " [Khmer]"},
      {40, "Thai", &R::get_fromSelfToThai, " [Thai]"},
      {41, "Zarma", &R::get_fromSelfToNiger, " [Nigerian]"},
      {42, "Malagasy", &R::get_fromSelfToMadagascar, " [Madagascar]"},
      {43, "Haitian", &R::get_fromSelfToHaitian, " [Haitian]"},
      {44, "Arabic", &R::get_fromSelfToArabic, " [Arabic]"},
      {45, "Persian", &R::get_fromSelfToPersian, " [Persian]"},
      {46, "Indonesian", &R::get_fromSelfToIndonesian, " [Indonesian]"},
      {47, "Vietnamese", &R::get_fromSelfToVietnamese, " [Vietnamese]"},
      {48, "ChineseSimplified", &R::get_fromSelfToChineseSimplified, " [Chinese Simplified]"},
      {49, "ChineseTraditional", &R::get_fromSelfToChineseTraditional, " [Chinese Traditional]"},
      {50, "Japanese", &R::get_fromSelfToJapanese, " [Japanese]"},
      {51, "Korean", &R::get_fromSelfToKorean, " [Korean]"},
      {52, "EnglishKJ", &R::get_fromSelfToEnglishKJ, " [English KJ]"},
      {53, "EnglishASV", &R::get_fromSelfToEnglishASV, " [English ASV]"},
      {54, "Latin", &R::get_fromSelfToLatin, " [Latin]"},
  };
  static_assert(std::size(rows) == std::tuple_size_v<decltype(offeredEditions)>);
  const R english("EnglishKJ");
  for (const Row& row : rows) {
    SCOPED_TRACE("edition index " + std::to_string(row.index));
    const OfferedEdition& edition = offeredEditions.at(row.index - 1);
    EXPECT_EQ(edition.key.view(), row.key);
    EXPECT_TRUE(edition.caption == row.caption) << "another record text names " << row.key;
    EXPECT_EQ(edition.englishTag, row.englishTag);
    // The key is one the catalogue holds, and its caption is a text of the record.
    EXPECT_TRUE(bible_Language::getXMLBible(edition.key).same(edition.key)) << edition.key;
    EXPECT_FALSE((english.*edition.caption)().is_null()) << row.key;
  }
}

}  // namespace
}  // namespace Sonavel
