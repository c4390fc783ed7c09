// What is particular to single language groups: values that a reader of the table would not
// expect and that a careless rewrite of a group would lose.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "group_chain.hpp"
#include "tirsel/bible_language.hpp"

namespace tirsel {
namespace {

using Record = bible_Language_Class;

struct Expectation {
  const char* key;
  const char* what;
  std::function<Text(const Record&)> read;
  const char* value;
};

TEST(GroupParticulars, Values) {
  const Expectation cases[] = {
      {"RussianSynodal", "error", [](const Record& r) { return r.get_error(); }, "Ошибка"},
      {"Latin", "error", [](const Record& r) { return r.get_error(); }, "Errorem"},
      {"Latin", "submitText stays English", [](const Record& r) { return r.get_submitText(); }, "Submit"},
      {"Latin", "month 5 stays English", [](const Record& r) { return r.monthArray[5]; }, "May"},
      {"Latin", "two blanks", [](const Record& r) { return r.get_fromSelfToAmharicDawro(); }, "Aethiopica  DAWRO"},
      {"Esperanto", "book 51 stays English", [](const Record& r) { return r.bookName[51]; }, "Colossians"},
      {"Esperanto", "two blanks", [](const Record& r) { return r.get_fromSelfToRussianRUVZ(); }, "Rusa  RUVZ"},
      {"Welsh", "shared abbreviation", [](const Record& r) { return r.shortBookName[23]; }, "Ese"},
      {"Welsh", "shared abbreviation", [](const Record& r) { return r.shortBookName[26]; }, "Ese"},
      {"Welsh", "own name", [](const Record& r) { return r.get_bibleNameInOwnLanguage(); }, "Beibl Sanctaidd"},
      {"Coptic", "English texts", [](const Record& r) { return r.get_fromSelfToSwedish1873(); }, "Swedis"},
      {"Estonian", "book 51 stays English", [](const Record& r) { return r.bookName[51]; }, "Colossians"},
      {"Hungarian", "a Khmer caption names both Khmer editions",
       [](const Record& r) { return r.get_fromSelfToCambodianKhmer2012(); },
       Record("HungarianKaroli").get_fromSelfToCambodianKhmer().c_str()},
      {"Icelandic", "reader texts stay English", [](const Record& r) { return r.get_translate_Help(); },
       "Translation / Help"},
      // Fixed captions that read otherwise than their group's other captions of the same kind.
      {"Arabic", "English ESV keeps its spelling", [](const Record& r) { return r.get_fromSelfToEnglishESV(); },
       "إنجليش ESV"},
      {"Latin", "English ESV keeps its form", [](const Record& r) { return r.get_fromSelfToEnglishESV(); },
       "Anglicus ESV"},
      {"Latin", "Chinese Simplified keeps its form",
       [](const Record& r) { return r.get_fromSelfToChineseSimplified(); }, "Seres Facilius"},
      {"Finnish", "Chinese Simplified keeps its form",
       [](const Record& r) { return r.get_fromSelfToChineseSimplified(); }, "Kiinalainen Yksinkertaistettu"},
      {"Croatian", "Polish keeps its word", [](const Record& r) { return r.get_fromSelfToPolish(); }, "Polirati"},
  };
  for (const Expectation& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.what);
    EXPECT_EQ(c.read(Record(c.key)), c.value);
  }
}

// How many captions each group keeps exactly as the default group writes them. A caption copied
// from the default group where the language has a word of its own, or a rendering that falls
// back to the English, changes the count.
TEST(GroupCaptions, CountOfCaptionsKeptFromTheDefaultGroup) {
  // clang-format off
  const std::map<std::string_view, int> kept = {
      {"RussianSynodal", 0}, {"Belarusian", 9}, {"Ukrainian", 9}, {"Polish", 30}, {"Serbian", 0},
      {"Bulgarian", 6}, {"Slovakian", 31}, {"Czech", 27}, {"Romanian", 39}, {"Azerbaijan", 35},
      {"Albanian", 25}, {"Slovenian", 16}, {"Croatian", 20}, {"Estonian", 20}, {"Latvian", 17},
      {"Lithuanian", 13}, {"Hungarian", 21}, {"Finnish", 27}, {"Norwegian", 30}, {"Swedish", 30},
      {"Icelandic", 27}, {"Greek", 11}, {"Hebrew", 2}, {"German", 31}, {"French", 35},
      {"Italian", 32}, {"Spanish", 26}, {"Portuguese", 34}, {"Nahuatl", 26}, {"Kiche", 26},
      {"Maori", 57}, {"Turkish", 19}, {"Hindi", 6}, {"Gujarati", 1}, {"Kannada", 0},
      {"Malayalam", 0}, {"Marathi", 3}, {"Tamil", 6}, {"Telugu", 6}, {"Burmese", 22},
      {"Nepali", 9}, {"Filipino", 94}, {"Cebuano", 137}, {"Tagalog", 94}, {"Khmer", 15},
      {"Kazakhstan", 3}, {"Thai", 7}, {"Afrikaans", 22}, {"Amharic", 1}, {"Wolaytta", 177},
      {"Zarma", 177}, {"Dinka", 177}, {"Kabyle", 177}, {"Ewe", 177}, {"Swahili", 32},
      {"Berber", 177}, {"Somalian", 42}, {"Shona", 132}, {"Malagasy", 39}, {"Romani", 177},
      {"Wolof", 177}, {"Kurdish", 21}, {"Haitian", 60}, {"Bengali", 7}, {"Urdu", 4},
      {"Punjabi", 0}, {"Arabic", 0}, {"Persian", 2}, {"Indonesian", 45}, {"Vietnamese", 56},
      {"ChineseSimplified", 6}, {"Japanese", 2}, {"Korean", 1}, {"EnglishESV", 176}, {"Aramaic", 177},
      {"Latin", 32}, {"Esperanto", 17}, {"Coptic", 177}, {"Welsh", 37}, {"Danish", 29},
      {"Dutch", 37}, {"Jamaican", 177}, {"Xhosa", 175}, {"Zulu", 176}, {"Sotho", 177},
      {"Armenian", 8}, {"Malaysian", 96}, {"PapuaNewGuinea", 176},
  };
  // clang-format on
  std::vector<std::pair<Record::TextId, const char*>> captions;
#define TIRSEL_TEXT(name) \
  if (std::string_view(#name).starts_with("fromSelfTo")) captions.emplace_back(Record::TextId::name, #name);
#include "tirsel/record_texts.def"
#undef TIRSEL_TEXT
  ASSERT_EQ(captions.size(), 177u);

  const Record english(nullptr);
  EXPECT_EQ(kept.size(), groupChain.size());
  for (const GroupRow& group : groupChain) {
    SCOPED_TRACE(std::string(group.name));
    const auto expected = kept.find(group.name);
    ASSERT_NE(expected, kept.end());
    const Record r(group.editions[0].key);
    int count = 0;
    std::string names;
    for (const auto& [id, name] : captions) {
      if (r.get(id) != english.get(id)) continue;
      ++count;
      names += std::string(" ") + name;
    }
    EXPECT_EQ(count, expected->second) << "kept from the default group:" << names;
  }
}

TEST(GroupParticulars, CopticSampleVerseEndsWithOneBlank) {
  const Record coptic("CopticSahidic");
  const std::string verse = coptic.get_settingsPageVerse2().str();
  ASSERT_GE(verse.size(), 2u);
  EXPECT_EQ(verse.back(), ' ');
  EXPECT_NE(verse[verse.size() - 2], ' ');
  EXPECT_EQ(coptic.get_settingsPageVerse2(), Record("Coptic").get_settingsPageVerse2());
  EXPECT_NE(coptic.get_settingsPageVerse1(), Record("Aramaic").get_settingsPageVerse1());
}

// Book 6 of the Greek group is written with a Latin capital N, as the printed edition has it.
TEST(GroupParticulars, GreekJoshuaKeepsItsLatinLetter) {
  const Record greek("GreekGNT");
  EXPECT_NE(greek.bookName[6].view().find('N'), std::string_view::npos);
  EXPECT_EQ(greek.bookName[6].view().find("\u039D"), std::string_view::npos);
}

// Book 44 of the Serbian group carries a Latin capital A among Cyrillic letters.
TEST(GroupParticulars, SerbianActsKeepsItsLatinLetter) {
  for (const char* key : {"Serbian", "SerbianLatin"}) {
    const Record serbian(key);
    EXPECT_NE(serbian.bookName[44].view().find('A'), std::string_view::npos) << key;
    EXPECT_EQ(serbian.bookName[44].view().find("\u0410"), std::string_view::npos) << key;
    EXPECT_NE(serbian.shortBookName[44].view().find('A'), std::string_view::npos) << key;
  }
}

TEST(GroupParticulars, NumberedBooksBeginWithTheirDigit) {
  const Record bulgarian("Bulgarian1914");
  for (std::size_t book = 9; book <= 12; ++book)
    EXPECT_EQ(bulgarian.bookName[book].view().front(), static_cast<char>('1' + (book - 9))) << book;
}

// Invisible joiners and blanks at the ends are part of the texts and must survive unchanged.
TEST(GroupParticulars, InvisibleCharactersAndEndBlanksSurvive) {
  const std::string_view zwnj = "\u200C";
  EXPECT_NE(Record("Persian").get_settingsPageVerse1().str().find(zwnj), std::string::npos);
  const Record kurdish("Kurdish");
  EXPECT_TRUE(kurdish.get_settingsPageVerse1().str().find(zwnj) != std::string::npos ||
              kurdish.get_settingsPageVerse2().str().find(zwnj) != std::string::npos);
  EXPECT_TRUE(kurdish.get_settingsPageVerse2().view().ends_with(' '));
  EXPECT_TRUE(Record("Punjabi").get_settingsPageVerse1().view().ends_with(' '));
  EXPECT_TRUE(Record("Zulu").bookName[22].view().starts_with(' '));
  EXPECT_FALSE(Record("Zulu").bookName[22].view().starts_with("  "));
  EXPECT_TRUE(Record("Jamaican").get_settingsPageVerse1().view().ends_with(' '));
  const Record malayalam("Malayalam");
  for (std::size_t book : {7, 11, 12}) EXPECT_NE(malayalam.bookName[book].str().find(zwnj), std::string::npos) << book;
  EXPECT_NE(malayalam.get_settingsPageVerse1().str().find("\u200D"), std::string::npos);
}

// Every text of a record: the named texts, then the book names, abbreviations and month names.
std::vector<std::string> allTexts(const Record& r) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < Record::textCount; ++i)
    if (const Text t = r.get(static_cast<Record::TextId>(i)); !t.is_null()) texts.push_back(t.str());
  for (std::size_t book = 1; book <= 66; ++book) {
    texts.push_back(r.bookName[book].str());
    texts.push_back(r.shortBookName[book].str());
  }
  for (std::size_t month = 1; month <= 12; ++month) texts.push_back(r.monthArray[month].str());
  return texts;
}

// Malayalam writes its chillu letters as the atomic characters; only the two sample verses keep
// the older spelling, consonant + virama + zero-width joiner.
TEST(GroupParticulars, MalayalamChilluLettersAreAtomicOutsideTheSampleVerses) {
  const Record malayalam("Malayalam");
  const std::string oldChillu = "\u0D4D\u200D";
  const std::string verse1 = malayalam.get_settingsPageVerse1().str();
  const std::string verse2 = malayalam.get_settingsPageVerse2().str();
  for (const std::string& text : allTexts(malayalam)) {
    if (text == verse1 || text == verse2) continue;
    EXPECT_EQ(text.find(oldChillu), std::string::npos) << text;
  }
}

// Sorani Kurdish joins a suffix to its word: a zero-width non-joiner in the Kurdish texts never
// stands between two letters that would otherwise join.
TEST(GroupParticulars, KurdishNonJoinersSplitNoWord) {
  auto joinsForward = [](UChar32 c) {
    const auto type = u_getIntPropertyValue(c, UCHAR_JOINING_TYPE);
    return type == U_JT_DUAL_JOINING || type == U_JT_JOIN_CAUSING;
  };
  for (const std::string& text : allTexts(Record("Kurdish"))) {
    const icu::UnicodeString chars = icu::UnicodeString::fromUTF8(text);
    for (int32_t i = chars.indexOf(UChar(0x200C)); i > 0; i = chars.indexOf(UChar(0x200C), i + 1)) {
      EXPECT_FALSE(joinsForward(chars.char32At(chars.moveIndex32(i, -1)))) << text;
    }
  }
}

// The Nahuatl and Kiche groups write the Spanish group's texts under codes of their own.
TEST(GroupParticulars, SpanishTextsUnderOtherLanguageCodes) {
  const Record spanish("Spanish");
  for (const char* key : {"Nahuatl", "Kiche", "Qeqchi", "Quechuan"}) {
    const Record r(key);
    EXPECT_EQ(r.get_error(), spanish.get_error()) << key;
    EXPECT_EQ(r.get_reloadNextChapterAudio(), spanish.get_reloadNextChapterAudio()) << key;
    EXPECT_EQ(r.bookName, spanish.bookName) << key;
    EXPECT_EQ(r.get_fromSelfToKiche(), spanish.get_fromSelfToKiche()) << key;
    EXPECT_NE(r.get_languageCode(), spanish.get_languageCode()) << key;
  }
}

TEST(GroupParticulars, OdiaCarriesTheHindiTexts) {
  const Record hindi("Hindi");
  const Record odia("Odia");
  EXPECT_EQ(odia.get_languageCode(), "hi");
  EXPECT_EQ(odia.bookName, hindi.bookName);
  EXPECT_EQ(odia.get_error(), hindi.get_error());
  EXPECT_NE(odia.get_bibleVersion(), hindi.get_bibleVersion());
}

// Letters of another script that the texts carry on purpose: a spelling "fix" would lose them.
TEST(GroupParticulars, LookAlikeLettersAreKept) {
  EXPECT_TRUE(Record("RussianSynodal").get_today().view().starts_with("C"));  // Latin C
  EXPECT_EQ(Record("Belarusian").bookName[30].view().front(), 'A');           // Latin A
  EXPECT_TRUE(Record("Ukrainian").get_fromSelfToOdia().view().starts_with("O"));
  EXPECT_TRUE(Record("Guatemalian").get_fromSelfToOdia().view().starts_with("\u041E"));
  // The donation page names its two services joined by a Cyrillic letter.
  for (const char* key : {"Guatemalian", "Aramaic", "Shona", "Malagasy"})
    EXPECT_TRUE(Record(key).get_donationPageDescription().view().ends_with("Paypal \u0438 Bitcoin")) << key;
}

TEST(GroupParticulars, KeysOfOneGroupShareItsTexts) {
  const char* const groups[][5] = {
      {"Amharic", "AmharicTigrinya", "AmharicDawro", "AmharicGamo", "AmharicGofa"},
      {"Dutch", "Dutch1939", "Dutch2007", "Dutch", "Dutch"},
      {"PapuaNewGuinea", "PapuaNewGuineaTokPisin", "PapuaNewGuinea", "PapuaNewGuinea", "PapuaNewGuinea"},
      {"ChineseSimplified", "ChineseTraditional", "ChineseSimplifiedNew", "ChineseTraditionalERV",
       "ChineseTraditionalNew"},
  };
  for (const auto& keys : groups) {
    const Record first(keys[0]);
    for (const char* key : keys) {
      const Record r(key);
      EXPECT_EQ(r.bookName, first.bookName) << key;
      EXPECT_EQ(r.get_reloadNextChapterAudio(), first.get_reloadNextChapterAudio()) << key;
    }
  }
  EXPECT_EQ(Record("Afrikaans").get_fromSelfToDanish1819(), Record("Afrikaans").get_fromSelfToDutch());
}

TEST(GroupParticulars, TagalogWritesTheFilipinoTexts) {
  const Record filipino("Filipino");
  const Record tagalog("Tagalog");
  EXPECT_EQ(tagalog.bookName, filipino.bookName);
  EXPECT_EQ(tagalog.get_reloadNextChapterAudio(), filipino.get_reloadNextChapterAudio());
  EXPECT_EQ(tagalog.get_languageCode(), "tl");
  EXPECT_EQ(filipino.get_languageCode(), "fil");
}

// Numbered books of editions with native digits carry those digits, not ASCII ones.
TEST(GroupParticulars, NumberedBooksOfNativeDigitEditionsUseNoAsciiDigits) {
  for (const char* key : {"Burmese", "Nepali", "Khmer"}) {
    const Record r(key);
    for (std::size_t book : {9, 10, 46, 62})
      EXPECT_EQ(r.bookName[book].view().find_first_of("0123456789"), std::string_view::npos) << key << " " << book;
  }
}

TEST(GroupParticulars, HebrewNumberedBooksShareAbbreviations) {
  const Record hebrew("Hebrew");
  EXPECT_EQ(hebrew.shortBookName[9], hebrew.shortBookName[10]);
  EXPECT_EQ(hebrew.shortBookName[11], hebrew.shortBookName[12]);
  EXPECT_NE(hebrew.bookName[9], hebrew.bookName[10]);
}

}  // namespace
}  // namespace tirsel
