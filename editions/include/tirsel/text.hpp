#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace tirsel {

namespace detail {
// What a null Text refers to: one object for the whole program, never a text of its own.
inline constexpr char nullText[] = "";
}  // namespace detail

// A nullable, immutable UTF-8 text shared by reference. A Text is a handle to characters that
// outlive every reader: string literals, the catalogue's keys and the text table's composed
// texts. Copying a Text copies the reference, never the characters; null and the empty text
// are distinct.
class Text final {
 public:
  constexpr Text() noexcept = default;
  constexpr Text(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): null text

  template <std::size_t N>
  consteval explicit Text(const char (&literal)[N]) noexcept : chars_(literal) {}

  // Refers to a character array of static storage, such as a catalogue key's.
  template <std::size_t N>
  static constexpr Text of(const char (&chars)[N]) noexcept {
    Text text;
    text.chars_ = chars;
    return text;
  }

  // Refers to NUL-terminated characters that the caller keeps alive for as long as the
  // Text or any copy of it is in use.
  static constexpr Text borrow(const char* chars) noexcept {
    Text text;
    if (chars != nullptr) text.chars_ = chars;
    return text;
  }

  [[nodiscard]] constexpr bool is_null() const noexcept { return chars_ == detail::nullText; }
  // The characters; an empty view for null.
  [[nodiscard]] constexpr std::string_view view() const noexcept { return std::string_view{chars_}; }
  [[nodiscard]] std::string str() const { return std::string(view()); }
  // The stored characters themselves, NUL-terminated; nullptr for null.
  [[nodiscard]] constexpr const char* c_str() const noexcept { return is_null() ? nullptr : chars_; }

  // True when both refer to the same stored characters (or both are null).
  [[nodiscard]] constexpr bool same(Text other) const noexcept { return chars_ == other.chars_; }

  friend constexpr bool operator==(Text a, Text b) noexcept {
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    return a.view() == b.view();
  }
  // A null text equals no string.
  friend constexpr bool operator==(Text a, std::string_view b) noexcept { return !a.is_null() && a.view() == b; }

  friend std::ostream& operator<<(std::ostream& out, Text text) {
    return text.is_null() ? out << "(null)" : out << '"' << text.view() << '"';
  }

 private:
  const char* chars_ = detail::nullText;  // never nullptr, so that constant evaluation needs no null test
};

}  // namespace tirsel
