// Package files and the markup loader. "ms-appx:///…" names a file of the program's package:
// resources compiled into the binary or the installed data folder, never the working directory.
// The loader parses a page's markup with libxml2, creates its elements and hands every element
// that carries an x:ConnectionId to the page's Connect, then to its bindings' connector if the page
// has one for it, on the calling thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sonavel/platform/elements.hpp"
#include "sonavel/platform/uri.hpp"

namespace sonavel::platform {

// Thrown for a package address that names no file of the package.
class PackageError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Package final {
 public:
  static Package& Current();

  // A file compiled into the program, under its package path ("MainPage.xaml").
  void addResource(std::string path, std::string contents);
  // An installed folder searched after the compiled-in files.
  void addFolder(std::filesystem::path folder);
  void clear();

  // The contents of the file that `address` (scheme ms-appx) names; throws PackageError.
  std::string read(const Uri& address) const;
  // Where a package file lies on disk, when it is in a folder (for a renderer that loads by path).
  std::optional<std::filesystem::path> locate(const Uri& address) const;

 private:
  static std::string packagePath(const Uri& address);
  std::map<std::string, std::string, std::less<>> resources_;
  std::vector<std::filesystem::path> folders_;
};

// Implemented by a page whose markup marks elements for connection.
class IComponentConnector {
 public:
  virtual ~IComponentConnector() = default;
  virtual void Connect(std::int32_t connectionId, const std::shared_ptr<Object>& target) = 0;
};

// Implemented beside IComponentConnector by a page whose markup may carry compiled bindings. After
// the page's Connect for an element, the loader asks for the connector of that element's bindings
// and connects the element to it as well; a null connector: the element has no bindings.
class IComponentConnector2 {
 public:
  virtual ~IComponentConnector2() = default;
  virtual std::shared_ptr<IComponentConnector> GetBindingConnector(std::int32_t connectionId,
                                                                   const std::shared_ptr<Object>& target) = 0;
};

enum class ComponentResourceLocation : std::int32_t { Application = 0, Nested = 1 };

// Bad markup: the message reads "<file>:<line>: <what is wrong>".
class MarkupError final : public std::runtime_error {
 public:
  MarkupError(std::string file, long line, const std::string& what);
  const std::string& file() const noexcept { return file_; }
  long line() const noexcept { return line_; }

 private:
  std::string file_;
  long line_;
};

class Application final {
 public:
  // Loads the markup at `resourceLocator` into `component` (a Page): the root element's
  // attributes apply to the page, its content becomes the page's content, its resources are
  // created, and Connect runs for each element with a connection id, in document order. Throws
  // PackageError or MarkupError.
  static void LoadComponent(Page& component, const Uri& resourceLocator,
                            ComponentResourceLocation location = ComponentResourceLocation::Application);

  // The same from markup text; `fileName` names it in errors.
  static void LoadComponentFromText(Page& component, std::string_view markup, std::string_view fileName);
};

}  // namespace sonavel::platform
