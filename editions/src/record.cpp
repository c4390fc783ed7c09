#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_index.hpp"
#include "group_chain.hpp"
#include "tirsel/bible_language.hpp"

namespace tirsel {
namespace {

// Chapters of books 1-66; the same in every edition (1,189 in all).
constexpr std::array<std::int32_t, 66> chapterCounts = {
    50, 40, 27, 36, 34, 24, 21, 4, 31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 12, 14, 3,  9, 1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16,  24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5, 3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,   1,  1,  22};

// Owns the composed texts for the life of the process; a Text refers into it. The texts are packed
// into large blocks that never move, so composing every key's texts takes a few allocations.
// Used only while the record table is built, under its once-flag.
class ComposedTexts final {
 public:
  Text compose(std::initializer_list<Text> parts) {
    std::size_t length = 1;  // the terminating NUL
    for (const Text part : parts) length += part.view().size();
    if (blocks_.empty() || used_ + length > blockSize_) {
      blockSize_ = std::max(kBlockSize, length);
      blocks_.push_back(std::make_unique<char[]>(blockSize_));
      used_ = 0;
    }
    char* const start = blocks_.back().get() + used_;
    char* out = start;
    for (const Text part : parts) out = std::copy(part.view().begin(), part.view().end(), out);
    *out = '\0';
    used_ += length;
    return Text::borrow(start);
  }

 private:
  static constexpr std::size_t kBlockSize = 256 * 1024;  // all keys' composed texts take about 400 KB
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t blockSize_ = 0;
  std::size_t used_ = 0;
};

ComposedTexts& composedTexts() {
  static auto* texts = new ComposedTexts;  // never destroyed: records may outlive static destruction
  return *texts;
}

Text literal(const char* chars) { return Text::borrow(chars); }
template <groups::Lead L>
Text literal(groups::Tail<L> tail) {
  return Text::borrow(tail.chars);
}

struct Route {
  const GroupRow* group = &defaultGroup;
  const Edition* edition = defaultGroup.editions.data();
};

// The group and edition block of each catalogue key; the keys no group holds keep the default.
const std::array<Route, bible_Language::keyCount>& routes() {
  static const auto table = [] {
    std::array<Route, bible_Language::keyCount> routed{};
    for (const GroupRow& group : groupChain)
      for (const Edition& edition : group.editions)
        routed[*catalogue_position(edition.key.view())] = {&group, &edition};
    return routed;
  }();
  return table;
}

}  // namespace

// Builds every key's record at once, at start-up (or on the first record asked for before then),
// and hands out copies of them: a key's first record costs what any later one does. Every text of
// a record refers to characters that live as long as the process, so a copy is a plain copy.
struct RecordTable final {
  using Record = bible_Language_Class;
  static constexpr std::size_t otherString = bible_Language::keyCount;  // any string that is no key

  static const Record& prototype(std::optional<std::size_t> position) {
    return table()[position.value_or(otherString)];
  }

  // Slot `otherString` holds the record of every string that is no key.
  using Table = std::vector<Record>;
  static const Table& table() {
    // Never destroyed: records may be copied during static destruction.
    static const Table* const records = [] {
      auto* made = new Table;
      made->reserve(bible_Language::keyCount + 1);
      for (std::size_t slot = 0; slot <= bible_Language::keyCount; ++slot) made->push_back(make(slot));
      return made;
    }();
    return *records;
  }

  static Record make(std::size_t slot) {
    if (slot == otherString)
      return build(defaultGroup, *defaultGroup.editions.data(), bible_Language::classRussianSynodal);
    const Route route = routes()[slot];
    return build(*route.group, *route.edition, catalogue_key(slot));
  }

  static Record build(const GroupRow& group, const Edition& edition, Text xmlName) {
    Record r{Record::Prototype{}};
    for (std::size_t book = 1; book <= 66; ++book) r.chapterCount[book] = chapterCounts[book - 1];

    r.set_xmlName(xmlName);
    r.set_whatAudioExsists(literal(edition.whatAudioExsists.chars));
    r.set_bibleVersion(literal(edition.bibleVersion.chars));
    r.set_copyRightText1(literal(edition.copyRightText1.chars));
    r.set_copyRightText2(literal(edition.copyRightText2.chars));

    const groups::GroupTexts& g = group.texts;
#define TIRSEL_GROUP_TEXT(name) r.set_##name(literal(g.name.chars));
#define TIRSEL_GROUP_TAIL(name, lead)
#define TIRSEL_GROUP_DERIVED(name)
#define TIRSEL_GROUP_ARRAYS()                                                                                     \
  for (std::size_t month = 1; month <= 12; ++month) r.monthArray[month] = literal(g.monthArray[month - 1].chars); \
  for (std::size_t book = 1; book <= 66; ++book) {                                                                \
    r.bookName[book] = literal(g.bookName[book - 1].chars);                                                       \
    r.shortBookName[book] = literal(g.shortBookName[book - 1].chars);                                             \
  }
#include "group_fields.def"
#undef TIRSEL_GROUP_TEXT
#undef TIRSEL_GROUP_TAIL
#undef TIRSEL_GROUP_DERIVED
#undef TIRSEL_GROUP_ARRAYS

    // The computed texts, each from texts set before it and the group's literal.
    ComposedTexts& c = composedTexts();
    const Text dash{" - "};
    const Text comma{","};
    r.set_pageTitle_BibleOneYear(c.compose({r.get_bibleOneYearTitle(), dash, r.get_bibleVersion()}));
    r.set_pageDescription_BibleOneYear(c.compose({r.get_bibleOneYearTitle(), literal(g.pageDescription_BibleOneYear)}));
    r.set_pageKeywords_BibleOneYear(
        c.compose({r.get_pageDescription_BibleOneYear(), literal(g.pageKeywords_BibleOneYear)}));
    r.set_pageTitle_SearchPage(c.compose({r.get_searchText(), dash, r.get_bibleVersion()}));
    r.set_pageDescription_SearchPage(c.compose({r.get_pageTitle_SearchPage(), literal(g.pageDescription_SearchPage)}));
    r.set_pageKeywords_SearchPage(
        c.compose({r.get_pageDescription_SearchPage(), comma, r.get_searchOldTestamentText(), comma,
                   r.get_searchNewTestamentText(), literal(g.pageKeywords_SearchPage)}));
    r.set_pageBrowserTitle_MainPage(r.get_bibleNameInOwnLanguage());
    r.set_pageDescription_MainPage(c.compose({r.get_pageBrowserTitle_MainPage(), literal(g.pageDescription_MainPage)}));
    r.set_verseOfDayPageTitle(c.compose({r.get_verseOfDayTitle(), literal(g.verseOfDayPageTitle)}));
    r.set_verseOfDayPageDescription(r.get_verseOfDayPageTitle());
    r.set_verseOfDayKeywords(c.compose({r.get_verseOfDayPageDescription(), literal(g.verseOfDayKeywords)}));
    r.set_donationPageTitle(c.compose({r.get_donateText(), literal(g.donationPageTitle)}));
    r.set_donationPageDescription(c.compose({r.get_donationPageTitle(), literal(g.donationPageDescription)}));
    r.set_donationPageKeywords(c.compose({r.get_donationPageDescription(), literal(g.donationPageKeywords)}));
    r.set_contactUsPageDescription(c.compose({r.get_contactUsPageTitle(), literal(g.contactUsPageDescription)}));
    r.set_contactUsPageKeywords(c.compose({r.get_contactUsPageDescription(), literal(g.contactUsPageKeywords)}));
    return r;
  }
};

namespace {
// The table is built while the program starts, not when the first edition is shown.
[[maybe_unused]] const auto& builtAtStartUp = RecordTable::table();
}  // namespace

bible_Language_Class::bible_Language_Class(std::string_view language)
    : bible_Language_Class(RecordTable::prototype(catalogue_position(language))) {}

bible_Language_Class::bible_Language_Class(Text language)
    : bible_Language_Class(language.is_null() ? RecordTable::prototype(std::nullopt)
                                              : RecordTable::prototype(catalogue_position(language.view()))) {}

bible_Language_Class::bible_Language_Class(std::nullptr_t)
    : bible_Language_Class(RecordTable::prototype(std::nullopt)) {}

}  // namespace tirsel
