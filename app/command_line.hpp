// The program's command line, read before anything else starts: no toolkit, no display, no bus.
// --help and every refusal are answered from here alone.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Sonavel {

struct CommandLine {
  bool help = false;
  // A host name or an IP address literal (an IPv6 one in brackets), as it goes into the address.
  std::optional<std::string> audioHost;
  // Absolute, resolved against the working folder at start.
  std::optional<std::filesystem::path> audioCaFile;
  std::optional<std::string> deviceFamily;
};

// A refused command line. what() is the one line to print on stderr, without the program's name
// ("--audio-host \"a/b\": not a host name or an IP address"); values are quoted as the program's
// diagnostic lines quote them: cut short, with control characters written as escapes.
class CommandLineError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLineContext {
  // What relative paths are resolved against.
  std::filesystem::path workingDirectory;
  // Why an existing, readable file cannot serve as a CA file (not certificates the TLS library
  // reads), or none when it can.
  std::function<std::optional<std::string>(const std::filesystem::path& file)> caFileProblem;
};

// Reads the arguments after the program's name: --audio-host HOST, --audio-ca-file FILE,
// --device-family NAME (also as --name=VALUE; the last of a repeated option counts), -h and
// --help. Throws CommandLineError for an unknown option, an argument that is no option, a missing
// value and a value the option refuses.
CommandLine parseCommandLine(std::span<const char* const> arguments, const CommandLineContext& context);

// The text --help prints: usage, the options and the environment variables the program reads.
std::string helpText();

// Whether `host` is a host name (letters, digits and hyphens in dot-separated labels of at most
// 63 characters, 253 in all, not all digits in the last label; an absolute name has one dot more at
// its end) or an IP address literal: IPv4 in dotted decimal, IPv6 in brackets.
bool isHostOrAddress(std::string_view host);

}  // namespace Sonavel
