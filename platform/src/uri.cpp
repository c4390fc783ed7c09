#include "sonavel/platform/uri.hpp"

#include <cctype>

namespace sonavel::platform {

namespace {

[[noreturn]] void reject(std::string_view text, std::string_view fault) {
  std::string message = "malformed address \"";
  message.append(text);
  message.append("\": ");
  message.append(fault);
  throw UriFormatError(message);
}

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Characters allowed outside the scheme (unreserved, reserved, "%" escapes checked separately);
// bytes of UTF-8 text are accepted as the platform accepts international addresses.
bool isAddressChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x80) return true;
  if (isAlpha(c) || isDigit(c)) return true;
  constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=%";
  return allowed.find(c) != std::string_view::npos;
}

}  // namespace

Uri::Uri(std::string_view text) : text_(text) {
  if (text.empty()) reject(text, "the address is empty");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!isAddressChar(c)) {
      if (c == ' ') reject(text, "it contains a blank");
      reject(text, "it contains a character that an address cannot hold");
    }
    if (c == '%' && (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))) {
      reject(text, "a '%' is not followed by two hexadecimal digits");
    }
  }

  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) reject(text, "it has no scheme, so it is not absolute");
  const std::string_view scheme = text.substr(0, colon);
  if (!isAlpha(scheme[0])) reject(text, "the scheme does not begin with a letter");
  for (char c : scheme) {
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
      reject(text, "the scheme holds a character that a scheme cannot");
    scheme_.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }

  std::string_view rest = text.substr(colon + 1);
  if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
    fragment_ = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
    query_ = std::string(rest.substr(question));
    rest = rest.substr(0, question);
  }

  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    path_ = slash == std::string_view::npos ? std::string() : std::string(rest.substr(slash));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (!authority.empty() && authority.front() == '[') {
      const std::size_t close = authority.find(']');
      if (close == std::string_view::npos) reject(text, "an IPv6 host lacks its closing ']'");
      host = authority.substr(0, close + 1);
      authority.remove_prefix(close + 1);
      if (!authority.empty() && authority.front() != ':') reject(text, "text follows the IPv6 host");
    } else if (const std::size_t portColon = authority.rfind(':'); portColon != std::string_view::npos) {
      host = authority.substr(0, portColon);
      authority.remove_prefix(portColon);
    } else {
      authority = {};
    }
    if (!authority.empty()) {  // ":port"
      const std::string_view digits = authority.substr(1);
      if (digits.empty()) reject(text, "the port is empty");
      unsigned long value = 0;
      for (char c : digits) {
        if (!isDigit(c)) reject(text, "the port is not a number");
        value = value * 10 + static_cast<unsigned long>(c - '0');
        if (value > 65535) reject(text, "the port is above 65535");
      }
      port_ = static_cast<std::uint16_t>(value);
    }
    if (host.find_first_of("[]") != std::string_view::npos && !(host.front() == '[' && host.back() == ']')) {
      reject(text, "the host holds a bracket");
    }
    host_ = std::string(host);
    const bool needsHost = scheme_ == "http" || scheme_ == "https";
    if (needsHost && host_.empty()) reject(text, "the address has no host");
  } else {
    if (rest.empty() && query_.empty()) reject(text, "nothing follows the scheme");
    path_ = std::string(rest);
  }
  if (path_.find_first_of("[]") != std::string::npos) reject(text, "the path holds a bracket");
}

}  // namespace sonavel::platform
