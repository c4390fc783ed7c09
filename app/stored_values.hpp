// How the page reads what it stored: every value is taken in its text form and parsed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Sonavel {

// A signed 32-bit decimal integer, white space around it and a leading sign allowed.
std::optional<std::int32_t> parseInt32(std::string_view text) noexcept;
// A decimal floating-point number in the form the settings store writes ("5", "0.3", "-1e3").
std::optional<double> parseDouble(std::string_view text) noexcept;

}  // namespace Sonavel
