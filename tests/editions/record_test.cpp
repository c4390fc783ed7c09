#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "group_chain.hpp"
#include "tirsel/bible_language.hpp"

namespace tirsel {
namespace {

using K = bible_Language;
using Record = bible_Language_Class;
using Id = Record::TextId;

// Every catalogue key, in catalogue order.
std::vector<Text> allKeys() {
  return {
#define TIRSEL_KEY(field, key) K::field,
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
  };
}

const char* textName(std::size_t index) {
  static const char* const names[] = {
#define TIRSEL_TEXT(name) #name,
#include "tirsel/record_texts.def"
#undef TIRSEL_TEXT
  };
  return names[index];
}

TEST(RecordRouting, KeysReachTheirGroupAndEverythingElseTheDefault) {
  struct Case {
    const char* label;
    Record record;
    const char* xmlName;
    const char* languageCode;
  };
  const Case cases[] = {
      {"EnglishKJ", Record("EnglishKJ"), "EnglishKJ", "en"},
      {"Basque", Record("Basque"), "Basque", "fr"},
      {"Odia", Record("Odia"), "Odia", "hi"},
      {"PersianDari", Record("PersianDari"), "PersianDari", "fa"},
      {"NepaliTamang", Record("NepaliTamang"), "NepaliTamang", "ne"},
      {"Qeqchi", Record("Qeqchi"), "Qeqchi", "qu"},
      {"Nahuatl", Record("Nahuatl"), "Nahuatl", "nah"},
      {"Zarma", Record("Zarma"), "Zarma", "en_NG"},
      {"PapuaNewGuineaTokPisin", Record("PapuaNewGuineaTokPisin"), "PapuaNewGuineaTokPisin", "id"},
      {"Romani", Record("Romani"), "Romani", "ro"},
      {"Berber", Record("Berber"), "Berber", "ar-DZ"},
      {"untested key Guatemalian", Record("Guatemalian"), "Guatemalian", "en"},
      {"untested key Ethiopian", Record("Ethiopian"), "Ethiopian", "en"},
      {"untested key Extinct", Record("Extinct"), "Extinct", "en"},
      {"untested key Ndebele", Record("Ndebele"), "Ndebele", "en"},
      {"lower case", Record("englishkj"), "RussianSynodal", "en"},
      {"trailing blank", Record("EnglishESV "), "RussianSynodal", "en"},
      {"lower-case PersianDari", Record("persiandari"), "RussianSynodal", "en"},
      {"empty", Record(""), "RussianSynodal", "en"},
      {"null", Record(nullptr), "RussianSynodal", "en"},
      {"null text", Record(Text{}), "RussianSynodal", "en"},
      {"field name", Record("classGreekFPB"), "RussianSynodal", "en"},
  };
  const Record english("EnglishDarby");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.record.get_xmlName(), c.xmlName);
    EXPECT_EQ(c.record.get_languageCode(), c.languageCode);
  }
  // The default group: English texts with its own edition values.
  for (const char* key : {"Guatemalian", "Ndebele", "", "no such key"}) {
    SCOPED_TRACE(key);
    const Record r(key);
    EXPECT_EQ(r.get_bibleVersion(), "English Bible");
    EXPECT_EQ(r.get_copyRightText1(), "Standard Bible");
    EXPECT_EQ(r.get_copyRightText2(), "Public Domain");
    EXPECT_EQ(r.get_whatAudioExsists(), "OnlyNew");
    EXPECT_EQ(r.bookName[1], "Genesis");
    EXPECT_EQ(r.shortBookName[66], "Rev");
    EXPECT_EQ(r.monthArray[12], "December");
    EXPECT_EQ(r.get_fromSelfToSwedish1873(), "Swedis");
  }
  // Records of an untested key and of any other string differ only in xmlName.
  Record guatemalian("Guatemalian");
  const Record other("Unknown");
  guatemalian.set_xmlName(other.get_xmlName());
  EXPECT_EQ(guatemalian, other);
}

TEST(RecordRouting, EveryKeyOfTheTableReachesItsOwnEditionBlock) {
  for (const GroupRow& group : groupChain) {
    for (const Edition& edition : group.editions) {
      SCOPED_TRACE(edition.key.str());
      const Record r(edition.key);
      EXPECT_TRUE(r.get_xmlName().same(edition.key));
      EXPECT_EQ(r.get_bibleVersion(), edition.bibleVersion.chars);
      EXPECT_EQ(r.get_copyRightText2(), edition.copyRightText2.chars);
      EXPECT_EQ(r.get_fromSelfToRussianSynodal(), Record(group.editions[0].key).get_fromSelfToRussianSynodal());
    }
  }
}

TEST(RecordEditionValues, QuotedValuesOfSampleKeys) {
  const Record persian("Persian");
  const Record dari("PersianDari");
  EXPECT_EQ(persian.get_whatAudioExsists(), "OnlyNew");
  EXPECT_EQ(persian.get_bibleVersion(), "کتاب مقدس فارسی 1895");
  EXPECT_EQ(persian.get_copyRightText2(), "Public Domain: 1895");
  EXPECT_EQ(dari.get_whatAudioExsists(), "None");
  EXPECT_EQ(dari.get_bibleVersion(), "Dari 2007 کتاب مقدس فارسی");
  EXPECT_EQ(dari.get_copyRightText1(), "Persian Dari 2007");
  const Record basque("Basque");
  EXPECT_EQ(basque.get_bibleVersion(), "Frantziako Biblia [Basque] 1571");
  EXPECT_EQ(basque.get_copyRightText2(), "Public Domain: Navarro-Labourdin 1571");
  const Record esv("EnglishESV");
  EXPECT_EQ(esv.get_whatAudioExsists(), "None");
  EXPECT_EQ(esv.get_copyRightText1(), "English Standard Version (ESV)");
  EXPECT_EQ(Record("AmharicGamo").get_copyRightText2(), Record("AmharicDawro").get_copyRightText2());
  EXPECT_EQ(Record("Urdu2017").get_copyRightText2(), Record("Bengali2017").get_copyRightText2());

  int all = 0, onlyNew = 0, none = 0;
  for (const Text key : allKeys()) {
    const Text audio = Record(key).get_whatAudioExsists();
    all += audio == "All";
    onlyNew += audio == "OnlyNew";
    none += audio == "None";
  }
  EXPECT_EQ(all, 13);
  EXPECT_EQ(onlyNew, 71);
  EXPECT_EQ(none, 82);
}

TEST(RecordComputedTexts, DefaultGroupValues) {
  const Record r(nullptr);
  EXPECT_EQ(r.get_pageTitle_BibleOneYear(), "Bible in one year - English Bible");
  EXPECT_EQ(r.get_pageDescription_BibleOneYear(), "Bible in one year Read the bible in one year");
  EXPECT_EQ(r.get_pageKeywords_BibleOneYear(), "Bible in one year Read the bible in one year,read,bible,in,one,year");
  EXPECT_EQ(r.get_pageTitle_SearchPage(), "Search - English Bible");
  EXPECT_EQ(r.get_pageDescription_SearchPage(), "Search - English Bible : Search the whole bible");
  EXPECT_EQ(r.get_pageKeywords_SearchPage(),
            "Search - English Bible : Search the whole bible,Old Testament,New Testament,search,all,bible");
  EXPECT_EQ(r.get_pageBrowserTitle_MainPage(), "Holy Bible");
  const Record kj("EnglishKJ");
  EXPECT_EQ(kj.get_pageTitle_SearchPage().str(), kj.get_searchText().str() + " - " + kj.get_bibleVersion().str());
}

// The formulas hold in every record, whatever the group's literals are.
TEST(RecordComputedTexts, FormulasHoldForEveryKey) {
  auto keys = allKeys();
  keys.push_back(Text{});
  for (const Text key : keys) {
    SCOPED_TRACE(key.is_null() ? std::string("null") : key.str());
    const Record r(key);
    auto s = [](Text t) { return t.str(); };
    EXPECT_EQ(s(r.get_pageTitle_BibleOneYear()), s(r.get_bibleOneYearTitle()) + " - " + s(r.get_bibleVersion()));
    EXPECT_EQ(s(r.get_pageTitle_SearchPage()), s(r.get_searchText()) + " - " + s(r.get_bibleVersion()));
    EXPECT_TRUE(s(r.get_pageKeywords_SearchPage())
                    .starts_with(s(r.get_pageDescription_SearchPage()) + "," + s(r.get_searchOldTestamentText()) + "," +
                                 s(r.get_searchNewTestamentText()) + ","));
    EXPECT_TRUE(s(r.get_pageDescription_SearchPage()).starts_with(s(r.get_pageTitle_SearchPage()) + " : "));
    EXPECT_TRUE(s(r.get_pageDescription_BibleOneYear()).starts_with(s(r.get_bibleOneYearTitle()) + " "));
    EXPECT_TRUE(s(r.get_pageKeywords_BibleOneYear()).starts_with(s(r.get_pageDescription_BibleOneYear()) + ","));
    EXPECT_EQ(r.get_pageBrowserTitle_MainPage(), r.get_bibleNameInOwnLanguage());
    EXPECT_TRUE(s(r.get_pageDescription_MainPage()).starts_with(s(r.get_pageBrowserTitle_MainPage()) + " "));
    EXPECT_TRUE(s(r.get_verseOfDayPageTitle()).starts_with(s(r.get_verseOfDayTitle()) + " - "));
    EXPECT_EQ(r.get_verseOfDayPageDescription(), r.get_verseOfDayPageTitle());
    EXPECT_TRUE(s(r.get_verseOfDayKeywords()).starts_with(s(r.get_verseOfDayPageDescription()) + ","));
    EXPECT_TRUE(s(r.get_donationPageTitle()).starts_with(s(r.get_donateText()) + " "));
    EXPECT_TRUE(s(r.get_donationPageDescription()).starts_with(s(r.get_donationPageTitle()) + " "));
    EXPECT_TRUE(s(r.get_donationPageKeywords()).starts_with(s(r.get_donationPageDescription()) + ","));
    EXPECT_TRUE(s(r.get_contactUsPageDescription()).starts_with(s(r.get_contactUsPageTitle()) + " "));
    EXPECT_TRUE(s(r.get_contactUsPageKeywords()).starts_with(s(r.get_contactUsPageDescription()) + ","));
  }
}

TEST(RecordInvariants, HoldForEveryKeyAndOtherStrings) {
  auto keys = allKeys();
  keys.push_back(Text{});
  keys.push_back(Text{""});
  keys.push_back(Text{"Klingon"});
  for (const Text key : keys) {
    SCOPED_TRACE(key.is_null() ? std::string("null") : key.str());
    const Record r(key);
    for (std::size_t i = 0; i < Record::textCount; ++i) {
      const Text text = r.get(static_cast<Id>(i));
      if (static_cast<Id>(i) == Id::newText) {
        EXPECT_TRUE(text.is_null());
      } else {
        EXPECT_FALSE(text.is_null()) << textName(i);
        EXPECT_FALSE(text.view().empty()) << textName(i);
      }
    }
    EXPECT_TRUE(r.bookName[0].is_null());
    EXPECT_TRUE(r.shortBookName[0].is_null());
    EXPECT_TRUE(r.monthArray[0].is_null());
    EXPECT_EQ(r.chapterCount[0], 0);
    for (std::size_t book = 1; book <= 66; ++book) {
      EXPECT_FALSE(r.bookName[book].view().empty()) << book;
      EXPECT_FALSE(r.shortBookName[book].view().empty()) << book;
    }
    for (std::size_t month = 1; month <= 12; ++month) EXPECT_FALSE(r.monthArray[month].view().empty()) << month;
    EXPECT_EQ(std::accumulate(r.chapterCount.begin(), r.chapterCount.end(), 0), 1189);
    EXPECT_EQ(r.chapterCount[19], 150);
    for (std::size_t book : {31, 57, 63, 64, 65}) EXPECT_EQ(r.chapterCount[book], 1);
    // Captions that name one edition twice agree in every group.
    EXPECT_EQ(r.get_fromSelfToHindiERV(), r.get_fromSelfToHindi());
    EXPECT_EQ(r.get_fromSelfToGerman1545(), r.get_fromSelfToGerman());
    EXPECT_EQ(r.get_textFont_For_Website(), "Segoe WP SemiLight");
  }
}

// Keys of one group share every group text: they differ only in xmlName, the four edition
// values and the four computed texts that quote bibleVersion.
TEST(RecordInvariants, KeysOfOneGroupShareTheirGroupTexts) {
  const Id perKey[] = {Id::xmlName,
                       Id::whatAudioExsists,
                       Id::bibleVersion,
                       Id::copyRightText1,
                       Id::copyRightText2,
                       Id::pageTitle_BibleOneYear,
                       Id::pageTitle_SearchPage,
                       Id::pageDescription_SearchPage,
                       Id::pageKeywords_SearchPage};
  for (const GroupRow& group : groupChain) {
    const Record first(group.editions[0].key);
    for (const Edition& edition : group.editions) {
      SCOPED_TRACE(edition.key.str());
      const Record r(edition.key);
      for (std::size_t i = 0; i < Record::textCount; ++i) {
        if (std::find(std::begin(perKey), std::end(perKey), static_cast<Id>(i)) != std::end(perKey)) continue;
        EXPECT_EQ(r.get(static_cast<Id>(i)), first.get(static_cast<Id>(i))) << textName(i);
      }
      EXPECT_EQ(r.bookName, first.bookName);
      EXPECT_EQ(r.shortBookName, first.shortBookName);
      EXPECT_EQ(r.monthArray, first.monthArray);
    }
  }
}

TEST(RecordIdentity, SameKeyGivesDistinctRecordsWithEqualContents) {
  const auto a = std::make_shared<const Record>("Hebrew");
  const auto b = std::make_shared<const Record>("Hebrew");
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(*a, *b);
  EXPECT_NE(Record("Hebrew"), Record("Greek"));
}

TEST(RecordAccessors, SetStoresTheReferenceItIsGiven) {
  Record r("Latin");
  static const char chars[] = "Ecce";
  const Text given = Text::borrow(chars);
  r.set_error(given);
  EXPECT_TRUE(r.get_error().same(given));
  r.set_error(nullptr);
  EXPECT_TRUE(r.get_error().is_null());
  r.set_error(Text{""});
  EXPECT_FALSE(r.get_error().is_null());  // empty is not null
  EXPECT_TRUE(r.get_error().view().empty());
}

TEST(RecordArrays, SlotsOutOfRangeThrowInsteadOfReading) {
  const Record r("Polish");
  EXPECT_EQ(r.bookName.size(), 67u);
  EXPECT_EQ(r.monthArray.size(), 13u);
  EXPECT_EQ(r.shortBookName.size(), 67u);
  EXPECT_EQ(r.chapterCount.size(), 67u);
  EXPECT_THROW((void)r.bookName[67], std::out_of_range);
  EXPECT_THROW((void)r.monthArray[13], std::out_of_range);
  EXPECT_THROW((void)r.chapterCount[static_cast<std::size_t>(-1)], std::out_of_range);
  EXPECT_NO_THROW((void)r.shortBookName[66]);
}

TEST(DefaultGroup, TextsThatLookAlikeOrRepeat) {
  const Record r("Extinct");
  EXPECT_EQ(r.get_fromSelfToOdia(), "\u041Edia");  // Cyrillic capital O, then Latin letters
  EXPECT_EQ(r.get_fromSelfToCambodianKhmer(), "Cambodian");
  EXPECT_EQ(r.get_fromSelfToCambodianKhmer2012(), "Khmer");
  EXPECT_EQ(r.get_fromSelfToArabic(), "Arabic NAV");
  EXPECT_EQ(r.get_fromSelfToCzechKralichka1613(), r.get_fromSelfToCzechKralichka1998());
  EXPECT_EQ(r.shortBookName[50], "Phil");
  EXPECT_EQ(r.shortBookName[57], "Phil");
}

TEST(EnglishGroup, BookNamesAreTheSystemsEnglishNames) {
  for (const char* key : {"EnglishESV", "EnglishKJ", "EnglishNIV"}) {
    const Record r(key);
    EXPECT_EQ(r.bookName[1], "Genesis");
    EXPECT_EQ(r.bookName[22], "Song of Solomon");
    EXPECT_EQ(r.bookName[66], "Revelation");
    EXPECT_EQ(r.get_fromSelfToSwedish1873(), "Swedish");
  }
  EXPECT_EQ(Record("Aramaic").get_fromSelfToSwedish1873(), "Swedis");
  EXPECT_EQ(Record("Aramaic").get_languageCode(), "ar_SY");
}

}  // namespace
}  // namespace tirsel
