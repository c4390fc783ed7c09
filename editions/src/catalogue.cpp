#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "catalogue_index.hpp"
#include "tirsel/bible_language.hpp"

namespace tirsel {
namespace {

struct KeyEntry {
  std::string_view key;
  std::uint8_t position;  // in catalogue order
};

constexpr std::array<Text, bible_Language::keyCount> keysInOrder = {
#define TIRSEL_KEY(field, key) bible_Language::field,
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
};

constexpr std::string_view keyViews[] = {
#define TIRSEL_KEY(field, key) std::string_view(keys::field, sizeof(keys::field) - 1),
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
};

// The keys sorted once at compile time, for a lookup that allocates nothing.
constexpr auto sortedKeys = [] {
  std::array<KeyEntry, bible_Language::keyCount> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {keyViews[i], static_cast<std::uint8_t>(i)};
  std::sort(entries.begin(), entries.end(), [](const KeyEntry& a, const KeyEntry& b) { return a.key < b.key; });
  return entries;
}();

static_assert(std::adjacent_find(sortedKeys.begin(), sortedKeys.end(),
                                 [](const KeyEntry& a, const KeyEntry& b) { return a.key == b.key; }) ==
                  sortedKeys.end(),
              "edition keys must be distinct");

}  // namespace

std::optional<std::size_t> catalogue_position(std::string_view language) noexcept {
  const auto* it = std::lower_bound(sortedKeys.begin(), sortedKeys.end(), language,
                                    [](const KeyEntry& entry, std::string_view key) { return entry.key < key; });
  if (it == sortedKeys.end() || it->key != language) return std::nullopt;
  return it->position;
}

Text catalogue_key(std::size_t position) noexcept { return keysInOrder[position]; }

Text bible_Language::getXMLBible(std::string_view language) noexcept {
  const auto position = catalogue_position(language);
  return position ? keysInOrder[*position] : classRussianSynodal;
}

Text bible_Language::getXMLBible(Text language) noexcept {
  return language.is_null() ? classRussianSynodal : getXMLBible(language.view());
}

Text bible_Language::getXMLBible(std::nullptr_t) noexcept { return classRussianSynodal; }

}  // namespace tirsel
