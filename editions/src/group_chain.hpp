// The table behind the record's constructor: which language group takes a key, and the
// edition values of every key.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "group_texts.hpp"
#include "tirsel/bible_language.hpp"

namespace tirsel {

// The four values that an edition key carries of its own.
struct Edition final {
  Text key;  // null in the default group, which takes every other string
  groups::GroupText whatAudioExsists;
  groups::GroupText bibleVersion;
  groups::GroupText copyRightText1;
  groups::GroupText copyRightText2;
};

struct GroupRow final {
  std::string_view name;
  const groups::GroupTexts& texts;
  std::span<const Edition> editions;  // the group's keys, in the order its test compares them
};

// The 88 language groups in test order; a key that none holds takes the default group.
extern const std::array<GroupRow, 88> groupChain;
extern const GroupRow defaultGroup;

}  // namespace tirsel
