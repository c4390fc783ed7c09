// The lines the program writes on stderr for a person to read: each one line of bounded length,
// whatever the values it quotes hold, so that nothing a file, a server or the command line hands
// in can flood the terminal, split a line or reach the terminal as a control sequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sonavel::platform {

// The characters of a quoted value that a line shows; the rest is left out and marked "…".
inline constexpr std::size_t kQuotedCharacters = 80;
// The characters of a whole message that a line shows, quoted values included.
inline constexpr std::size_t kLineCharacters = 1000;

// `value` in double quotes as a line shows it: its first kQuotedCharacters characters, then "…"
// when it is longer; double quotes and backslashes escaped with a backslash, and control
// characters and bytes that are not UTF-8 written as escapes ("\n", "\t", "\x1b", "\u009b").
std::string quote(std::string_view value);

// `message` as one line: control characters and bytes that are not UTF-8 written as escapes as
// quote() writes them (backslashes stay as they are, so quoted values pass unchanged), cut after
// kLineCharacters characters with "…".
std::string diagnosticLine(std::string_view message);

// Writes "sonavel: " + diagnosticLine(message) and a line break on stderr, in one write.
void printDiagnostic(std::string_view message);

}  // namespace sonavel::platform
