#include "sonavel/platform/globalization.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <mutex>

#include "installation.hpp"

namespace sonavel::platform {

namespace {
std::mutex globalMutex;
std::string& cultureOverride() {
  static std::string culture;
  return culture;
}

std::optional<std::string> readVariable(const char* name) { return detail::installedEnvironmentReader()(name); }

// "de_DE.UTF-8@euro" → "de-DE"; none for "C", "POSIX" and empty values.
std::optional<std::string> tagOfLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return std::nullopt;
  std::string tag(locale);
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}
}  // namespace

std::optional<std::string> readProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] == '\0') return std::nullopt;
  return std::string(value);
}

std::vector<std::string> GlobalizationPreferences::Languages() {
  std::optional<std::string> locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if ((locale = readVariable(name))) break;
  }
  std::vector<std::string> tags;
  // LANGUAGE counts only when a locale other than C is in effect, as gettext reads it.
  if (locale && tagOfLocale(*locale)) {
    if (const auto list = readVariable("LANGUAGE")) {
      std::size_t start = 0;
      while (start <= list->size()) {
        const std::size_t colon = std::min(list->find(':', start), list->size());
        if (auto tag = tagOfLocale(std::string_view(*list).substr(start, colon - start))) tags.push_back(*tag);
        start = colon + 1;
      }
    }
    if (tags.empty()) tags.push_back(*tagOfLocale(*locale));
  }
  if (tags.empty()) tags.emplace_back("en-US");
  return tags;
}

Language::Language(std::string_view languageTag) : tag_(languageTag) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(
      icu::StringPiece(languageTag.data(), static_cast<int32_t>(languageTag.size())), status);
  if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
    throw std::invalid_argument("\"" + tag_ + "\" is not a language tag");
  }
  icu::UnicodeString name;
  locale.getDisplayName(icu::Locale::getEnglish(), name);
  name.toUTF8String(displayName_);
}

std::string TextInfo::ToLower(std::string_view text) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(culture_, status);
  icu::UnicodeString value =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  value.toLower(U_FAILURE(status) ? icu::Locale::getRoot() : locale);
  std::string lowered;
  value.toUTF8String(lowered);
  return lowered;
}

TextInfo TextInfo::CurrentCulture() {
  {
    std::lock_guard lock(globalMutex);
    if (!cultureOverride().empty()) return TextInfo(cultureOverride());
  }
  return TextInfo(GlobalizationPreferences::Languages().front());
}

void TextInfo::setCurrentCulture(std::string cultureName) {
  std::lock_guard lock(globalMutex);
  cultureOverride() = std::move(cultureName);
}

}  // namespace sonavel::platform
