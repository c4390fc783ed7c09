#include "command_line.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "sonavel/platform/diagnostics.hpp"

namespace Sonavel {

namespace {

namespace fs = std::filesystem;
using sonavel::platform::quote;

[[noreturn]] void refuse(std::string_view option, std::string_view value, std::string_view why) {
  throw CommandLineError(std::string(option) + " " + quote(value) + ": " + std::string(why));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLabelCharacter(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; }

bool isAddress(int family, std::string_view text) {
  unsigned char address[16];
  const std::string terminated(text);
  return inet_pton(family, terminated.c_str(), address) == 1;
}

void setAudioHost(CommandLine& line, std::string_view value, const CommandLineContext&) {
  if (!isHostOrAddress(value)) refuse("--audio-host", value, "not a host name or an IP address");
  line.audioHost = std::string(value);
}

void setAudioCaFile(CommandLine& line, std::string_view value, const CommandLineContext& context) {
  if (value.empty()) refuse("--audio-ca-file", value, "names no file");
  fs::path file(value);
  if (file.is_relative()) file = context.workingDirectory / file;
  file = file.lexically_normal();
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) refuse("--audio-ca-file", value, "no such file");
  if (error || !fs::is_regular_file(status)) refuse("--audio-ca-file", value, "not a file");
  if (!std::ifstream(file, std::ios::binary)) refuse("--audio-ca-file", value, "cannot be read");
  if (context.caFileProblem) {
    if (const auto problem = context.caFileProblem(file)) refuse("--audio-ca-file", value, *problem);
  }
  line.audioCaFile = file;
}

void setDeviceFamily(CommandLine& line, std::string_view value, const CommandLineContext&) {
  if (value.empty()) refuse("--device-family", value, "names no device family");
  line.deviceFamily = std::string(value);
}

struct Option {
  std::string_view name;
  std::string_view valueName;  // empty: the option takes no value
  std::string_view help;
  void (*apply)(CommandLine&, std::string_view value, const CommandLineContext&);
};

constexpr Option kOptions[] = {
    {"--help", "", "Shows this help and ends.", nullptr},
    {"--audio-host", "HOST",
     "The audio server's host name or IP address, an IPv6 one in brackets (default: localhost).", setAudioHost},
    {"--audio-ca-file", "FILE",
     "A PEM file of certificate authorities trusted for the audio server, besides the system's.", setAudioCaFile},
    {"--device-family", "NAME",
     "The device family to report (\"Windows.Xbox\" lays the page out for a television console).", setDeviceFamily},
};

struct EnvironmentVariable {
  std::string_view name;
  std::string_view help;
};

constexpr EnvironmentVariable kEnvironment[] = {
    {"SONAVEL_AUDIO_SINK",
     "The audio output, as a GStreamer element description (default: autoaudiosink). A machine without a sound "
     "card plays in real time into \"fakesink sync=true\"."},
};

const Option* findOption(std::string_view name) {
  if (name == "-h") name = "--help";
  const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                  [name](const Option& option) { return option.name == name; });
  return found == std::end(kOptions) ? nullptr : found;
}

// `text` in lines of at most `width` characters after `indent` spaces; the first line starts where
// the caller left off, at column `indent`.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width) {
  std::string out;
  std::size_t column = indent;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    if (column > indent && column + 1 + word.size() > width) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (column > indent) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return out;
}

}  // namespace

bool isHostOrAddress(std::string_view host) {
  if (host.find('\0') != std::string_view::npos) return false;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    return isAddress(AF_INET6, host.substr(1, host.size() - 2));
  }
  if (isAddress(AF_INET, host)) return true;
  // An absolute name ends in the root's empty label: "localhost." is the name "localhost".
  std::string_view name = host;
  if (name.size() > 1 && name.back() == '.') name.remove_suffix(1);
  if (name.empty() || name.size() > 253) return false;
  std::string_view last;
  for (std::string_view rest = name;;) {
    const std::size_t dot = std::min(rest.find('.'), rest.size());
    const std::string_view label = rest.substr(0, dot);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), isLabelCharacter)) return false;
    last = label;
    if (dot == rest.size()) break;
    rest.remove_prefix(dot + 1);
  }
  // "127.1" or "1.2.3.999" would be read as a number, not looked up as a name.
  return !std::all_of(last.begin(), last.end(), isDigit);
}

CommandLine parseCommandLine(std::span<const char* const> arguments, const CommandLineContext& context) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Option* option = argument.starts_with('-') ? findOption(name) : nullptr;
    if (option == nullptr) {
      throw CommandLineError(quote(argument) + (argument.starts_with('-') ? ": no such option" : ": not an option") +
                             "; sonavel --help lists the options");
    }
    if (option->apply == nullptr) {
      if (equals != std::string_view::npos) throw CommandLineError(std::string(option->name) + ": takes no value");
      line.help = true;
      continue;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      throw CommandLineError(std::string(option->name) + ": needs a value (" + std::string(option->valueName) + ")");
    }
    option->apply(line, value, context);
  }
  return line;
}

std::string helpText() {
  constexpr std::size_t kColumn = 26;
  constexpr std::size_t kWidth = 100;
  std::string text =
      "Usage: sonavel [options]\n"
      "Sonavel plays recorded Bible chapters from the audio server.\n"
      "\n"
      "Options:\n";
  for (const Option& option : kOptions) {
    std::string head = "  " + std::string(option.name == "--help" ? "-h, --help" : option.name);
    if (!option.valueName.empty()) head += " " + std::string(option.valueName);
    head.resize(std::max(head.size() + 1, kColumn), ' ');
    text += head + wrapped(option.help, kColumn, kWidth) + "\n";
  }
  text += "\nEnvironment:\n";
  for (const EnvironmentVariable& variable : kEnvironment) {
    std::string head = "  " + std::string(variable.name);
    head.resize(std::max(head.size() + 1, kColumn), ' ');
    text += head + wrapped(variable.help, kColumn, kWidth) + "\n";
  }
  return text;
}

}  // namespace Sonavel
