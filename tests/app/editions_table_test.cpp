#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "editions_table.hpp"

namespace Sonavel {
namespace {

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
  const std::pair<std::int32_t, const char*> cases[] = {{0, "000"},    {7, "007"},   {9, "009"},  {10, "010"},
                                                         {99, "099"},  {100, "100"}, {150, "150"}, {1000, "1000"},
                                                         {-5, "00-5"}};
  for (const auto& [chapter, text] : cases) EXPECT_EQ(chapterText(chapter), text) << chapter;
}

// The folders are the server's ASCII names under every locale: "Italian" never gains a dotless i.
TEST(ChapterAddress, FoldersIgnoreTheLocale) {
  const char* const previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "tr_TR.UTF-8");  // may be missing; the result must not depend on it
  EXPECT_EQ(chapterAddress("h", "Italian", "Isaiah", 53), "https://h:81/Harkwell/italian/isaiah/053.mp3");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(SpeedSteps, TableAndEverythingElse) {
  const std::pair<double, double> cases[] = {{0, 0.3},  {1, 0.4},  {2, 0.5},  {3, 0.6},  {4, 0.8},   {5, 1.0},
                                             {6, 1.2},  {7, 1.4},  {8, 1.6},  {9, 1.8},  {10, 2.0},  {2.5, 1.0},
                                             {-1, 1.0}, {11, 1.0}, {std::numeric_limits<double>::quiet_NaN(), 1.0}};
  for (const auto& [step, rate] : cases) EXPECT_EQ(playbackRate(step), rate) << step;
}

TEST(FirstStartGuess, CasesOfTheTable) {
  const std::pair<const char*, int> cases[] = {
      {"German (Germany)", 21}, {"Russian", 52},         {"russian", 1},           {"Chinese (Traditional, Taiwan)", 48},
      {"Taiwan", 49},           {"K'iche' (Guatemala)", 26}, {"Kiche", 26},         {"Malayalam", 28},
      {"English (Nigeria)", 41}, {"Latin", 54},          {"Serbian (Latin)", 5},   {"", 52},
      {"Swahili", 52},          {"Burmese", 35},         {"Myanmar (Burma)", 35},  {"English (United States)", 52},
  };
  for (const auto& [name, index] : cases) EXPECT_EQ(guessEditionIndex(name), index) << name;
  // The platform's English names write apostrophe-like letters where the table writes "'".
  for (const char* name :
       {"K\u02BCiche\u02BC (Guatemala)", "K\u2019iche\u2019", "K\u02BBiche\u02BB", "K\u02BCiche\u2019"})
    EXPECT_EQ(guessEditionIndex(name), 26) << name;
}

TEST(OfferedEditions, KeysAreDistinctCatalogueKeysWithTheirOwnCaptions) {
  std::set<std::string> keys;
  const bible_Language_Class english("EnglishKJ");
  for (const OfferedEdition& edition : offeredEditions) {
    EXPECT_TRUE(keys.insert(edition.key.str()).second) << edition.key;
    EXPECT_TRUE(bible_Language::getXMLBible(edition.key).same(edition.key)) << edition.key;
    EXPECT_FALSE((english.*edition.caption)().is_null());
    EXPECT_TRUE(edition.englishTag.starts_with(" [") && edition.englishTag.ends_with("]"));
  }
  EXPECT_EQ(offeredEditions[38].key, "Khmer");
  EXPECT_EQ(offeredEditions[40].key, "Zarma");
  EXPECT_EQ(offeredEditions[41].key, "Malagasy");
  EXPECT_EQ((english.*offeredEditions[40].caption)(), english.get_fromSelfToNiger());
  EXPECT_EQ(offeredEditions[28].englishTag, " [Papua New Guinea]");
}

}  // namespace
}  // namespace Sonavel
