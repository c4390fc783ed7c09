// Absolute addresses ("https://host:81/path", "ms-appx:///MainPage.xaml", "mailto:a@b").
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sonavel::platform {

// Thrown for text that is not an absolute address; the message quotes the text and the fault.
class UriFormatError final : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// An absolute URI after RFC 3986, parsed once and kept as written.
class Uri final {
 public:
  // Throws UriFormatError for a relative or malformed address.
  explicit Uri(std::string_view text);

  const std::string& AbsoluteUri() const noexcept { return text_; }
  const std::string& RawUri() const noexcept { return text_; }
  // The scheme in lower case ("https", "ms-appx").
  const std::string& SchemeName() const noexcept { return scheme_; }
  const std::string& Host() const noexcept { return host_; }
  // The port as written, or none.
  std::optional<std::uint16_t> Port() const noexcept { return port_; }
  const std::string& Path() const noexcept { return path_; }
  // The query with its leading "?", or empty.
  const std::string& Query() const noexcept { return query_; }
  const std::string& Fragment() const noexcept { return fragment_; }

  friend bool operator==(const Uri& a, const Uri& b) noexcept { return a.text_ == b.text_; }

 private:
  std::string text_;
  std::string scheme_;
  std::string host_;
  std::optional<std::uint16_t> port_;
  std::string path_;
  std::string query_;
  std::string fragment_;
};

}  // namespace sonavel::platform
