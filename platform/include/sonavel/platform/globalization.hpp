// The user's languages from the POSIX locale variables, English display names of language tags,
// and lower-casing by the current culture's rules (ICU).
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sonavel::platform {

// Reads an environment variable: its value, none when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
// The program's reader: the process environment, where an empty value counts as not set.
std::optional<std::string> readProcessEnvironment(const char* name);

struct GlobalizationPreferences final {
  // BCP 47 tags in order of preference: LANGUAGE's list (when a locale is set), else the first of
  // LC_ALL, LC_MESSAGES, LANG; "de_DE.UTF-8" gives "de-DE". "en-US" when none names a language.
  // Read through the installed backends' environment reader.
  static std::vector<std::string> Languages();
};

class Language final {
 public:
  // Throws std::invalid_argument for a tag ICU cannot read.
  explicit Language(std::string_view languageTag);
  const std::string& LanguageTag() const noexcept { return tag_; }
  // In English: "German (Germany)", "Chinese (Traditional, Taiwan)".
  const std::string& DisplayName() const noexcept { return displayName_; }

 private:
  std::string tag_;
  std::string displayName_;
};

// Text casing by the rules of a culture (the current one: the user's first language).
class TextInfo final {
 public:
  explicit TextInfo(std::string cultureName) : culture_(std::move(cultureName)) {}
  const std::string& CultureName() const noexcept { return culture_; }
  std::string ToLower(std::string_view text) const;

  static TextInfo CurrentCulture();
  // Overrides the current culture ("" returns to the user's first language).
  static void setCurrentCulture(std::string cultureName);

 private:
  std::string culture_;
};

}  // namespace sonavel::platform
