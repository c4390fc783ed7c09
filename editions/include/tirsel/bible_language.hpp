// The edition catalogue and the edition record: the keys of every Bible edition, the record
// of the edition in use, and the record that carries one edition's texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "tirsel/slots.hpp"
#include "tirsel/text.hpp"

namespace tirsel {

namespace keys {
// The characters of every edition key, one object each for the whole program, so that the
// catalogue's key fields and every text that holds a key refer to the same characters.
#define TIRSEL_KEY(field, key) inline constexpr char field[] = key;
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
}  // namespace keys

// Static members only; never instantiated.
class bible_Language final {
 public:
  bible_Language() = delete;

  // The edition keys, one field each; the 166 keys in catalogue order.
#define TIRSEL_KEY(field, key) static constexpr Text field = Text::of(keys::field);
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY

  static constexpr std::size_t keyCount = 166;

  class bible_Language_Class;

  // The record of the edition in use: null until the player sets it. Holders of an earlier
  // record keep it valid after it is replaced. Read and assigned on the UI thread only.
  static inline std::shared_ptr<const bible_Language_Class> current_Language;

  // The catalogue's key equal to `language` (exact, case-sensitive), else "RussianSynodal".
  // Allocates nothing; the result is the catalogue's own text.
  static Text getXMLBible(std::string_view language) noexcept;
  static Text getXMLBible(Text language) noexcept;
  static Text getXMLBible(std::nullptr_t) noexcept;

  // `input` with every ASCII digit replaced by the digit of the same value in the script of the
  // edition in use (chosen by the language names its key contains); `input` unchanged when that
  // edition writes ASCII digits. Throws std::logic_error when no record is in use.
  static std::string ConvertNumerals(std::string_view input);

  // The English name of book 1-66, the book segment of a chapter's audio address; null for 0.
  // Builds an "EnglishESV" record for each call. Throws std::out_of_range outside 0 to 66.
  static Text getEnglishBibleName(std::int32_t sentInteger);

  // "OnlyNew" for the keys of editions that hold only the New Testament, "All" for every other
  // text, null included (exact, case-sensitive comparison).
  static Text getIfOldAndNewTestamentExsist(std::string_view language) noexcept;
  static Text getIfOldAndNewTestamentExsist(Text language) noexcept;
  static Text getIfOldAndNewTestamentExsist(std::nullptr_t) noexcept;

  // The key's position, 1 to 162, in the web site's language order; 1 for any text without one.
  static std::int32_t getLanguageOrder_ForWebsite(std::string_view languageSent) noexcept;
  static std::int32_t getLanguageOrder_ForWebsite(Text languageSent) noexcept;
  static std::int32_t getLanguageOrder_ForWebsite(std::nullptr_t) noexcept;

  // The name of book `bookOrder` in a record built for `language`. A book outside 1 to 66 gives
  // the name of book 1 and moves the web site's position to book 40, chapter 1.
  static Text getBookNameAllLanguages_ForWebsite(std::string_view language, std::int32_t bookOrder);
  static Text getBookNameAllLanguages_ForWebsite(Text language, std::int32_t bookOrder);
  static Text getBookNameAllLanguages_ForWebsite(std::nullptr_t, std::int32_t bookOrder);

  // True for the keys of the eight Arabic, Persian, Urdu, Hebrew and Aramaic editions.
  static bool isArabicTypeLanguage(std::string_view languageSent) noexcept;
  static bool isArabicTypeLanguage(Text languageSent) noexcept;
  static bool isArabicTypeLanguage(std::nullptr_t) noexcept;

  // The English name of month 1-12; the empty text (not null) for any other number.
  static Text getEnglishMonthText(std::int32_t toConvertMonth) noexcept;

  // The web site's position; nothing in the player reads or moves it.
  class currentSiteLanguage final {
   public:
    currentSiteLanguage() = delete;
    static inline Text staticLanguage{"RussianSynodal"};
    static inline std::int32_t staticBook = 1;
    static inline std::int32_t staticChapter = 1;
    static inline std::int32_t staticLanguageDropSelectedIndex = 0;
    static inline Text lastSelectedDropList_OldOrNew{"New"};
  };
};

// One edition's texts: its normalised key, the names of the editions in its language, the
// texts of its language group and of the edition itself, the book names, abbreviations,
// month names and chapter counts. Complete when the constructor returns; any string, null
// included, builds a record.
class bible_Language::bible_Language_Class final {
 public:
  explicit bible_Language_Class(std::string_view language);
  explicit bible_Language_Class(Text language);
  explicit bible_Language_Class(std::nullptr_t);

  // The named texts: get_<name>() returns the stored reference (null when unset);
  // set_<name>(text) stores the reference it is given.
  enum class TextId : std::uint16_t {
#define TIRSEL_TEXT(name) name,
#include "tirsel/record_texts.def"
#undef TIRSEL_TEXT
  };
  static constexpr std::size_t textCount = 368;

#define TIRSEL_TEXT(name)                                                                      \
  [[nodiscard]] Text get_##name() const noexcept { return texts_[std::size_t(TextId::name)]; } \
  void set_##name(Text text) noexcept { texts_[std::size_t(TextId::name)] = text; }
#include "tirsel/record_texts.def"
#undef TIRSEL_TEXT

  [[nodiscard]] Text get(TextId id) const noexcept { return texts_[std::size_t(id)]; }

  // Indexed by book number 1-66 and month 1-12; slot 0 stays null (0 for the counts).
  Slots<Text, 67> bookName;
  Slots<Text, 13> monthArray;
  Slots<Text, 67> shortBookName;
  Slots<std::int32_t, 67> chapterCount;

  friend bool operator==(const bible_Language_Class&, const bible_Language_Class&) = default;

 private:
  struct Prototype {};
  explicit bible_Language_Class(Prototype) noexcept {}
  friend struct RecordTable;

  std::array<Text, textCount> texts_{};
};

using bible_Language_Class = bible_Language::bible_Language_Class;

}  // namespace tirsel
