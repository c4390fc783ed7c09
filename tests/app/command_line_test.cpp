// The program's command line: which audio hosts, CA files and option spellings it takes, and the one
// line it gives for each it refuses.
#include "command_line.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Sonavel {
namespace {

namespace fs = std::filesystem;

// A working folder of its own holding "ca.pem" (a CA file as far as the fake check knows),
// "other.txt" (refused by the fake check) and a folder "folder".
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() {
    char pattern[] = "/tmp/sonavel-command-line-XXXXXX";
    folder = mkdtemp(pattern);
    std::ofstream(folder / "ca.pem") << "certificates";
    std::ofstream(folder / "other.txt") << "words";
    fs::create_directory(folder / "folder");
  }
  ~CommandLineTest() override { fs::remove_all(folder); }

  CommandLine parse(std::vector<const char*> arguments) {
    const CommandLineContext context{.workingDirectory = folder,
                                     .caFileProblem = [](const fs::path& file) -> std::optional<std::string> {
                                       if (file.filename() == "other.txt") return "holds no PEM certificate";
                                       return std::nullopt;
                                     }};
    return parseCommandLine(arguments, context);
  }
  // The refusal's line, or "(accepted)".
  std::string refusal(std::vector<const char*> arguments) {
    try {
      parse(std::move(arguments));
      return "(accepted)";
    } catch (const CommandLineError& error) {
      return error.what();
    }
  }

  fs::path folder;
};

TEST_F(CommandLineTest, AudioHostTakesHostNamesAndAddressLiteralsOnly) {
  struct Case {
    std::string value;
    bool accepted;
  };
  const Case cases[] = {
      {"localhost", true},
      {"audio.example.org", true},
      {"Audio-1.Example.ORG", true},
      {"xn--bcher-kva.example", true},
      {"127.0.0.1", true},
      {"[::1]", true},
      {"[2001:db8::8:800:200c:417a]", true},
      {std::string(63, 'a') + ".example", true},
      {"", false},
      {"local host", false},
      {"https://x", false},
      {"a/b", false},
      {"localhost:8080", false},
      {"host/path?x=", false},
      {"audio\r\nHost: evil", false},
      {"audio\n", false},
      {"user@host", false},
      {"host#fragment", false},
      {"-host", false},
      {"host-", false},
      {"a..b", false},
      {".host", false},
      // An absolute name, with the root's empty label at its end.
      {"localhost.", true},
      {"audio.example.org.", true},
      {"host..", false},
      {".", false},
      {"127.0.0.1.", false},
      {"under_score", false},
      {"b\xC3\xBC"
       "cher.example",
       false},
      {"::1", false},
      {"[::1", false},
      {"[localhost]", false},
      {"[fe80::1%eth0]", false},
      {"127.1", false},
      {"1.2.3.999", false},
      {"256.1.1.1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.value));
    EXPECT_EQ(isHostOrAddress(c.value), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(parse({"--audio-host", c.value.c_str()}).audioHost, c.value);
    } else {
      EXPECT_EQ(refusal({"--audio-host", c.value.c_str()}).rfind("--audio-host \"", 0), 0u);
    }
  }
  EXPECT_TRUE(isHostOrAddress(std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
                              std::string(61, 'd')));
  EXPECT_FALSE(isHostOrAddress(std::string(64, 'a') + ".example")) << "a label of 64 characters";
  EXPECT_FALSE(isHostOrAddress(std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
                               std::string(62, 'd')))
      << "254 characters";
  EXPECT_TRUE(isHostOrAddress(std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
                              std::string(61, 'd') + "."))
      << "253 characters and the root's dot";
}

TEST_F(CommandLineTest, ARefusalIsOneLineNamingTheOptionAndTheValue) {
  const std::string huge = std::string(100000, 'x') + "\n";
  const std::pair<std::vector<const char*>, std::string> cases[] = {
      // A value is cut short: the line stays readable whatever was passed.
      {{"--audio-host", huge.c_str()},
       "--audio-host \"" + std::string(80, 'x') + "\u2026\": not a host name or an IP address"},
      {{huge.c_str()}, "\"" + std::string(80, 'x') + "\u2026\": not an option; sonavel --help lists the options"},
      {{"--audio-host", "a/b"}, R"(--audio-host "a/b": not a host name or an IP address)"},
      {{"--audio-host", ""}, R"(--audio-host "": not a host name or an IP address)"},
      {{"--audio-host", "audio\r\nHost: evil"},
       R"(--audio-host "audio\r\nHost: evil": not a host name or an IP address)"},
      {{"--audio-host=say \"hi\"\t\x01"}, R"(--audio-host "say \"hi\"\t\x01": not a host name or an IP address)"},
      {{"--audio-ca-file", "missing.pem"}, R"(--audio-ca-file "missing.pem": no such file)"},
      {{"--audio-ca-file", "folder"}, R"(--audio-ca-file "folder": not a file)"},
      {{"--audio-ca-file", ""}, R"(--audio-ca-file "": names no file)"},
      {{"--audio-ca-file", "other.txt"}, R"(--audio-ca-file "other.txt": holds no PEM certificate)"},
      {{"--device-family", ""}, R"(--device-family "": names no device family)"},
      {{"--audio-host"}, "--audio-host: needs a value (HOST)"},
      {{"--help=yes"}, "--help: takes no value"},
      {{"--volume", "3"}, R"("--volume": no such option; sonavel --help lists the options)"},
      {{"-platform", "xcb"}, R"("-platform": no such option; sonavel --help lists the options)"},
      {{"chapter.mp3"}, R"("chapter.mp3": not an option; sonavel --help lists the options)"},
  };
  for (const auto& [arguments, expected] : cases) {
    const std::string line = refusal(arguments);
    EXPECT_EQ(line, expected);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
}

TEST_F(CommandLineTest, ACaFileIsResolvedAgainstTheWorkingFolderAndChecked) {
  const CommandLine relative = parse({"--audio-ca-file", "ca.pem"});
  ASSERT_TRUE(relative.audioCaFile.has_value());
  EXPECT_TRUE(relative.audioCaFile->is_absolute());
  EXPECT_EQ(*relative.audioCaFile, folder / "ca.pem");
  EXPECT_EQ(parse({"--audio-ca-file", "./folder/../ca.pem"}).audioCaFile, folder / "ca.pem");
  const std::string absolute = (folder / "ca.pem").string();
  EXPECT_EQ(parse({"--audio-ca-file", absolute.c_str()}).audioCaFile, folder / "ca.pem");
  if (geteuid() != 0) {  // root reads any file
    fs::permissions(folder / "ca.pem", fs::perms::none);
    EXPECT_EQ(refusal({"--audio-ca-file", "ca.pem"}), R"(--audio-ca-file "ca.pem": cannot be read)");
  }
}

TEST_F(CommandLineTest, OptionsInBothSpellingsTheLastCountsAndHelp) {
  const CommandLine line = parse({"--audio-host=audio.example", "--device-family", "Windows.Xbox", "--audio-host",
                                  "[::1]", "--audio-ca-file=ca.pem"});
  EXPECT_EQ(line.audioHost, std::optional<std::string>("[::1]"));
  EXPECT_EQ(line.deviceFamily, std::optional<std::string>("Windows.Xbox"));
  EXPECT_EQ(line.audioCaFile, folder / "ca.pem");
  EXPECT_FALSE(line.help);

  const CommandLine none = parse({});
  EXPECT_FALSE(none.audioHost || none.audioCaFile || none.deviceFamily || none.help);
  EXPECT_TRUE(parse({"-h"}).help);
  EXPECT_TRUE(parse({"--audio-host", "localhost", "--help"}).help);

  const std::string help = helpText();
  for (const char* named : {"--help", "--audio-host HOST", "--audio-ca-file FILE", "--device-family NAME",
                            "SONAVEL_AUDIO_SINK", "fakesink sync=true"}) {
    EXPECT_NE(help.find(named), std::string::npos) << named << "\n" << help;
  }
}

}  // namespace
}  // namespace Sonavel
