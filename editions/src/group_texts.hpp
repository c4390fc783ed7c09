// The texts that one language group gives every record of its editions, in the order the
// group sets them. A group is written as a constexpr GroupTexts with designated
// initializers, so the compiler rejects a misspelt name, a text out of order, a text left
// out, an empty text and a computed text's literal that lacks its separator.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace tirsel::groups {

// One literal of a group: never null, never empty, no default.
struct GroupText final {
  const char* chars;

  GroupText() = delete;
  template <std::size_t N>
  consteval GroupText(const char (&literal)[N]) : chars(literal) {  // NOLINT: literals only
    if (N <= 1) throw "a group text must not be empty";
  }
};

// The separator with which a computed text's literal begins.
enum class Lead { Blank, Comma, Colon, Dash };

// A computed text's literal: appended to the text it builds on, beginning with its separator.
template <Lead L>
struct Tail final {
  const char* chars;

  Tail() = delete;
  template <std::size_t N>
  consteval Tail(const char (&literal)[N]) : chars(literal) {  // NOLINT: literals only
    constexpr std::string_view leads[] = {" ", ",", " : ", " - "};
    const std::string_view lead = leads[static_cast<int>(L)];
    if (std::string_view(literal, N - 1).substr(0, lead.size()) != lead)
      throw "a computed text's literal must begin with its separator";
  }
};

struct GroupTexts final {
#define TIRSEL_GROUP_TEXT(name) GroupText name;
#define TIRSEL_GROUP_TAIL(name, lead) Tail<Lead::lead> name;
#define TIRSEL_GROUP_DERIVED(name)
#define TIRSEL_GROUP_ARRAYS()           \
  std::array<GroupText, 12> monthArray; \
  std::array<GroupText, 66> bookName;   \
  std::array<GroupText, 66> shortBookName;
#include "group_fields.def"
#undef TIRSEL_GROUP_TEXT
#undef TIRSEL_GROUP_TAIL
#undef TIRSEL_GROUP_DERIVED
#undef TIRSEL_GROUP_ARRAYS
};

// Slots first, first + 1, ... of a group's month names (from 1), book names or abbreviations (from
// book 1), for a group that changes a run of another group's.
template <std::size_t N>
constexpr void setSlots(std::array<GroupText, N>& slots, std::size_t first, std::initializer_list<GroupText> values) {
  if (first < 1 || first - 1 + values.size() > N) throw "slots out of range";
  std::size_t slot = first - 1;
  for (const GroupText& value : values) slots[slot++] = value;
}
constexpr void setMonthNames(GroupTexts& texts, std::size_t first, std::initializer_list<GroupText> names) {
  setSlots(texts.monthArray, first, names);
}
constexpr void setBookNames(GroupTexts& texts, std::size_t first, std::initializer_list<GroupText> names) {
  setSlots(texts.bookName, first, names);
}
constexpr void setShortBookNames(GroupTexts& texts, std::size_t first, std::initializer_list<GroupText> names) {
  setSlots(texts.shortBookName, first, names);
}

// Another group's texts under this group's language code.
constexpr GroupTexts withLanguageCode(GroupTexts texts, GroupText code) {
  texts.languageCode = code;
  return texts;
}

}  // namespace tirsel::groups
