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

// Static members only; never instantiated.
class bible_Language final {
 public:
  bible_Language() = delete;

  // The edition keys, one field each; the 166 keys in catalogue order.
#define TIRSEL_KEY(field, key) static constexpr Text field{key};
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

#define TIRSEL_TEXT(name)                                                                        \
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
