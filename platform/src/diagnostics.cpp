#include "sonavel/platform/diagnostics.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace sonavel::platform {

namespace {

constexpr std::string_view kCut = "\u2026";  // …

void appendEscape(std::string& out, const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  out += escape;
}

// Appends at most `limit` characters of `text` to `out` as a line shows them, and "…" when some are
// left out. A character is a code point, or one byte of a sequence that is not UTF-8.
void appendShown(std::string& out, std::string_view text, std::size_t limit, bool escapeQuotes) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::size_t shown = 0;
  std::int32_t at = 0;
  while (at < length) {
    if (shown == limit) {
      out += kCut;
      return;
    }
    const std::int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    ++shown;
    if (c < 0) {  // not UTF-8: the first byte as it is, the next ones are looked at again
      appendEscape(out, "\\x%02x", bytes[start]);
      at = start + 1;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      appendEscape(out, "\\x%02x", static_cast<unsigned>(c));
    } else if (c >= 0x80 && c <= 0x9f) {  // C1 controls: some terminals act on them as on ESC [
      appendEscape(out, "\\u%04x", static_cast<unsigned>(c));
    } else if (escapeQuotes && (c == '"' || c == '\\')) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text.data() + start, static_cast<std::size_t>(at - start));
    }
  }
}

}  // namespace

std::string quote(std::string_view value) {
  std::string out = "\"";
  appendShown(out, value, kQuotedCharacters, true);
  out += '"';
  return out;
}

std::string diagnosticLine(std::string_view message) {
  std::string out;
  appendShown(out, message, kLineCharacters, false);
  return out;
}

void printDiagnostic(std::string_view message) {
  const std::string line = "sonavel: " + diagnosticLine(message) + "\n";
  // One call: stdio locks the stream for it, so that lines of two threads never mix.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace sonavel::platform
