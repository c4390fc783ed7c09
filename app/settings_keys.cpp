#include "settings_keys.hpp"

#include <charconv>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>

namespace Sonavel {
namespace p = sonavel::platform;
namespace {

std::string_view trimmed(std::string_view text) noexcept {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class T>
std::optional<T> parse(std::string_view text) noexcept {
  text = trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The one rule by which each kind of key reads its text form.
template <class T>
std::optional<T> fromText(std::string_view text) noexcept {
  if constexpr (std::is_same_v<T, bool>) {
    return text == "Yes";
  } else {
    return parse<T>(text);
  }
}

}  // namespace

std::optional<std::int32_t> parseInt32(std::string_view text) noexcept { return parse<std::int32_t>(text); }
std::optional<double> parseDouble(std::string_view text) noexcept { return parse<double>(text); }

template <class T>
std::string SettingValue<T>::text(const p::PropertySet& values) const {
  return p::toText(values.Lookup(key_));
}

template <class T>
std::optional<std::string> SettingValue<T>::tryText(const p::PropertySet& values) const {
  const auto stored = values.TryLookup(key_);
  if (!stored) return std::nullopt;
  return p::toText(*stored);
}

template <class T>
std::optional<T> SettingValue<T>::read(const p::PropertySet& values) const {
  return fromText<T>(text(values));
}

template <class T>
T SettingValue<T>::get(const p::PropertySet& values) const {
  const std::string stored = text(values);
  if (const auto value = fromText<T>(stored)) return *value;
  const char* what = std::is_same_v<T, double> ? "a number" : "a whole number";
  throw std::invalid_argument("the stored " + std::string(key_) + " \"" + stored + "\" is not " + what);
}

template <class T>
bool SettingValue<T>::accepts(std::string_view text) const {
  if constexpr (std::is_same_v<T, bool>) {
    return true;
  } else {
    const auto value = parse<T>(text);
    return value && *value >= low_ && *value <= high_;  // a NaN is in no range
  }
}

template <class T>
void SettingValue<T>::set(p::PropertySet& values, T value) const {
  if constexpr (std::is_same_v<T, bool>) {
    values.Insert(key_, std::string(value ? "Yes" : "No"));
  } else {
    values.Insert(key_, value);
  }
}

template <class T>
void SettingValue<T>::setText(p::PropertySet& values, std::string text) const {
  values.Insert(key_, std::move(text));
}

template <class T>
void SettingValue<T>::setDefault(p::PropertySet& values) const {
  setText(values, std::string(default_));
}

template class SettingValue<std::int32_t>;
template class SettingValue<double>;
template class SettingValue<bool>;

}  // namespace Sonavel
