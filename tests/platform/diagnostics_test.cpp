// The lines written on stderr: one line each, of bounded length, with quoted values cut short and
// everything a terminal would act on written as an escape.
#include "sonavel/platform/diagnostics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sonavel::platform {
namespace {

std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(Diagnostics, QuotedValuesAreEscapedAndCutAtACharacter) {
  const std::string eighty(80, 'a');
  struct Case {
    const char* what;
    std::string value;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "localhost", "\"localhost\""},
      {"empty", "", "\"\""},
      {"quotes and backslashes", R"(a"b\c)", R"("a\"b\\c")"},
      {"line breaks and a tab", "a\r\nb\tc", R"("a\r\nb\tc")"},
      {"a terminal's escape sequence", "\x1b]0;title\x07\x1b[2J", R"("\x1b]0;title\x07\x1b[2J")"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), R"("a\x00b\x7f")"},
      {"a C1 control (CSI)", "a\u009b2Jb", R"("a\u009b2Jb")"},
      {"letters of other scripts stay", "Matthäus \u9ed8\u793a\u9332 \u05d0", "\"Matthäus \u9ed8\u793a\u9332 \u05d0\""},
      {"bytes that are not UTF-8", "a\xff\xc3(\xe2\x82", R"("a\xff\xc3(\xe2\x82")"},
      {"exactly the limit", eighty, "\"" + eighty + "\""},
      {"one more than the limit", eighty + "b", "\"" + eighty + "\u2026\""},
      {"10 MB", std::string(10 * 1024 * 1024, 'x'), "\"" + std::string(80, 'x') + "\u2026\""},
      // The limit counts characters: a cut never splits one.
      {"two-byte characters", repeated("\u00e4", 80), "\"" + repeated("\u00e4", 80) + "\""},
      {"two-byte characters over the limit", repeated("\u00e4", 81), "\"" + repeated("\u00e4", 80) + "\u2026\""},
      {"cut after a multi-byte character", std::string(79, 'a') + "\u9ed8\u793a",
       "\"" + std::string(79, 'a') + "\u9ed8\u2026\""},
      // An escape stands for one character, and is never cut in its middle.
      {"controls across the limit", std::string(79, 'a') + "\n\n", "\"" + std::string(79, 'a') + "\\n\u2026\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(quote(c.value), c.shown);
  }
}

TEST(Diagnostics, ALineIsOneLineOfBoundedLength) {
  const std::string longValue(100000, 'v');
  struct Case {
    const char* what;
    std::string message;
    std::string line;
  };
  const Case cases[] = {
      {"plain", "the audio could not be played", "the audio could not be played"},
      {"line breaks of a library's message", "database disk image is malformed\nrow 3 missing\r\n",
       R"(database disk image is malformed\nrow 3 missing\r\n)"},
      {"a quoted value passes unchanged", "--audio-host " + quote("a\"b\\\n") + ": not a host name",
       R"(--audio-host "a\"b\\\n": not a host name)"},
      {"escape sequences", "\x1b[31mred\x1b[0m", R"(\x1b[31mred\x1b[0m)"},
      {"a long unquoted text", longValue, std::string(kLineCharacters, 'v') + "\u2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(diagnosticLine(c.message), c.line);
  }
}

TEST(Diagnostics, PrintWritesTheProgramsNameAndOneLine) {
  ::testing::internal::CaptureStderr();
  printDiagnostic("the stored currentBook " + quote(std::string(5000, '\n')) + " is not valid");
  printDiagnostic("second");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "sonavel: the stored currentBook \"" + repeated("\\n", 80) + "\u2026\" is not valid\n" +
                     "sonavel: second\n");
}

}  // namespace
}  // namespace sonavel::platform
