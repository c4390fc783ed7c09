// The page's settings: the five keys, each with the kind its readers turn it into, the values the
// page accepts and the default written at start when the key is absent, declared once. A reader
// takes the stored value's text form and converts it, so a key reads the same whichever kind
// (text, 32-bit integer, double) it was written in; each writer writes the kind it always has.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "sonavel/platform/settings.hpp"

namespace Sonavel {

// A signed 32-bit decimal integer, white space around it and a leading sign allowed.
std::optional<std::int32_t> parseInt32(std::string_view text) noexcept;
// A decimal floating-point number in the form the settings store writes ("5", "0.3", "-1e3").
std::optional<double> parseDouble(std::string_view text) noexcept;

// One key of the page's settings, read as T: std::int32_t (an integer text), double (a decimal
// number text) or bool (true for the text "Yes" exactly, false for any other).
template <class T>
class SettingValue final {
 public:
  // `low` to `high`: the values the page can work with; a stored value that reads as none of them
  // would make a load or the settings dialog fail, and the start replaces it. A bool reads every
  // text, so it accepts every text. `defaultText`: written at start when the key is absent; empty
  // when the page works the value out itself.
  constexpr SettingValue(std::string_view key, T low, T high, std::string_view defaultText)
      : key_(key), low_(low), high_(high), default_(defaultText) {}

  constexpr std::string_view key() const noexcept { return key_; }
  constexpr std::string_view defaultText() const noexcept { return default_; }

  // The stored value's text form; std::out_of_range when the key is absent.
  std::string text(const sonavel::platform::PropertySet& values) const;
  // The text form, or nothing when the key is absent.
  std::optional<std::string> tryText(const sonavel::platform::PropertySet& values) const;
  // The text form read as T; nothing when it does not read as one.
  std::optional<T> read(const sonavel::platform::PropertySet& values) const;
  // As read, but a text that does not read as T throws std::invalid_argument naming the key.
  T get(const sonavel::platform::PropertySet& values) const;
  // Whether `text` reads as a value from `low` to `high`; for a bool, always.
  bool accepts(std::string_view text) const;

  // Writes `value` as the page's handlers do: a 32-bit integer, a double, or the text "Yes" or "No".
  void set(sonavel::platform::PropertySet& values, T value) const;
  // Writes a text form: the defaults, the first-run guess and the page's corrections are text.
  void setText(sonavel::platform::PropertySet& values, std::string text) const;
  void setDefault(sonavel::platform::PropertySet& values) const;

 private:
  std::string_view key_;
  T low_;
  T high_;
  std::string_view default_;
};

extern template class SettingValue<std::int32_t>;
extern template class SettingValue<double>;
extern template class SettingValue<bool>;

namespace settings {

// The edition in use: its index 1 to 54 in the offered list. The first start guesses it from the
// user's language, so it has no fixed default.
inline constexpr SettingValue<std::int32_t> edition{"currentBibleInUse", 1, 54, ""};
// The book in use, 1 to 66 (40 to 66 for an edition without the Old Testament).
inline constexpr SettingValue<std::int32_t> book{"currentBook", 1, 66, "40"};
// The chapter in use, 1 to the number of chapters of the book (150 at most).
inline constexpr SettingValue<std::int32_t> chapter{"currentChapter", 1, 150, "1"};
// The playback-speed step 0 to 10; 5 is normal speed. Any number will do: one that is not a step
// plays at normal speed and the dialog's slider shows it at its nearest end. A text that reads as
// no number, or NaN, would fail the settings dialog.
inline constexpr SettingValue<double> speed{"audioSpeed", -std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::infinity(), "5"};
// Whether the end of a chapter starts the next one: only the text "Yes" is on; any other text,
// a lower-case yes among them, is off and stays as it is stored.
inline constexpr SettingValue<bool> advance{"loadNextChapter", false, true, "No"};

}  // namespace settings

}  // namespace Sonavel
