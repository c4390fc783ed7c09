#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tirsel/bible_language.hpp"

namespace tirsel {
namespace {

using K = bible_Language;

TEST(CatalogueKeys, FieldsHoldTheirKeys) {
  EXPECT_EQ(K::classRussianSynodal, "RussianSynodal");
  EXPECT_EQ(K::classNdebele, "Ndebele");
  EXPECT_EQ(K::classGreekFPB, "GreekModernFPB");
  EXPECT_EQ(K::classMorocco, "Berber");
  EXPECT_EQ(K::classCambodianKhmer2012, "Khmer2012");
  EXPECT_EQ(K::classEthiopiaAmharicGofa, "AmharicGofa");
  EXPECT_EQ(K::classGreekModern1904, "GreekModern1904");
}

TEST(CatalogueKeys, AreDistinctIgnoringCaseAndWellFormed) {
  const Text keys[] = {
#define TIRSEL_KEY(field, key) K::field,
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
  };
  ASSERT_EQ(std::size(keys), 166u);
  std::set<std::string> folded;
  for (const Text key : keys) {
    std::string lower = key.str();
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(folded.insert(lower).second) << key;
    EXPECT_GE(key.view().size(), 3u);
    EXPECT_LE(key.view().size(), 22u);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(key.view()[0]))) << key;
    // Every key normalises to itself, as the catalogue's own text.
    EXPECT_TRUE(K::getXMLBible(key.view()).same(key)) << key;
  }
}

TEST(GetXMLBible, MapsEveryOtherStringToRussianSynodal) {
  const char* const others[] = {"GreekFPB",  "classGreekFPB", "Morocco",    "PolishG", "PolishGdanskX", "englishkj",
                                "ENGLISHKJ", " EnglishKJ",    "EnglishKJ ", "",        "Romanix",       "Ethiopia"};
  for (const char* other : others)
    EXPECT_TRUE(K::getXMLBible(other).same(K::classRussianSynodal)) << '"' << other << '"';
  EXPECT_TRUE(K::getXMLBible(nullptr).same(K::classRussianSynodal));
  EXPECT_TRUE(K::getXMLBible(Text{}).same(K::classRussianSynodal));
  EXPECT_EQ(K::getXMLBible("Berber"), "Berber");
  EXPECT_EQ(K::getXMLBible("Romani"), "Romani");
  EXPECT_EQ(K::getXMLBible("Romanian"), "Romanian");
}

TEST(CurrentLanguage, StartsNullAndAReplacedRecordStaysValid) {
  // Runs in a process of its own under ctest, so nothing has set it before.
  EXPECT_EQ(K::current_Language, nullptr);
  K::current_Language = std::make_shared<const bible_Language_Class>("Polish");
  std::shared_ptr<const bible_Language_Class> held = K::current_Language;
  K::current_Language = std::make_shared<const bible_Language_Class>("German");
  EXPECT_EQ(K::current_Language->get_xmlName(), "German");
  EXPECT_EQ(held->get_xmlName(), "Polish");
  EXPECT_EQ(held->bookName[1], bible_Language_Class("Polish").bookName[1]);
  K::current_Language.reset();
}

TEST(CurrentSiteLanguage, StartingValues) {
  using S = K::currentSiteLanguage;
  EXPECT_EQ(S::staticLanguage, "RussianSynodal");
  EXPECT_EQ(S::staticBook, 1);
  EXPECT_EQ(S::staticChapter, 1);
  EXPECT_EQ(S::staticLanguageDropSelectedIndex, 0);
  EXPECT_EQ(S::lastSelectedDropList_OldOrNew, "New");
}

}  // namespace
}  // namespace tirsel
