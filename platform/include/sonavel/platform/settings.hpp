// The application's local settings: a map from case-sensitive keys to values of three kinds
// (text, 32-bit integer, double) that keeps each value's kind across starts. The backing seam
// holds the values; the default backing is an SQLite file in the user's configuration folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sonavel::platform {

using PropertyValue = std::variant<std::string, std::int32_t, double>;

// The value's text form: the text itself, the integer's decimal digits, the double's shortest
// round-trip decimal text ("5" for 5.0, "0.3" for 0.3).
std::string toText(const PropertyValue& value);

// Where settings live. Every call is synchronous; a write is durable when it returns.
class SettingsBacking {
 public:
  virtual ~SettingsBacking() = default;
  virtual std::optional<PropertyValue> read(std::string_view key) = 0;
  virtual void write(std::string_view key, const PropertyValue& value) = 0;
};

// Settings held in memory only (tests, and the fallback when no file can be used).
class MemorySettingsBacking final : public SettingsBacking {
 public:
  MemorySettingsBacking() = default;
  // Starts from `values` (what a settings file held that cannot be written).
  explicit MemorySettingsBacking(std::vector<std::pair<std::string, PropertyValue>> values)
      : values_(std::move(values)) {}
  std::optional<PropertyValue> read(std::string_view key) override;
  void write(std::string_view key, const PropertyValue& value) override;

 private:
  std::vector<std::pair<std::string, PropertyValue>> values_;
};

// Settings in an SQLite file (WAL, synchronous=FULL: a write has reached the disk when it returns;
// a second running instance sees it at its next read). A file that cannot be read, fails its
// integrity check, holds a schema other than the store's, or refuses a write (at opening or later)
// is renamed aside as it was found ("<name>.corrupt-<time>"), reported in one line on stderr, and
// replaced by a fresh store, which takes the well-formed settings of a file that could still be
// read, and the write. A row whose value is not of the kind it names is moved to the table
// settings_set_aside, reported on stderr, and the other rows are kept. A folder or file that this
// process may not write is not touched: the constructor throws SettingsError.
class SqliteSettingsBacking final : public SettingsBacking {
 public:
  explicit SqliteSettingsBacking(std::filesystem::path file);
  ~SqliteSettingsBacking() override;
  SqliteSettingsBacking(const SqliteSettingsBacking&) = delete;
  SqliteSettingsBacking& operator=(const SqliteSettingsBacking&) = delete;

  std::optional<PropertyValue> read(std::string_view key) override;
  void write(std::string_view key, const PropertyValue& value) override;

  const std::filesystem::path& file() const noexcept { return file_; }
  // Where the last unusable file was moved, if one was.
  const std::optional<std::filesystem::path>& setAside() const noexcept { return setAside_; }

  // $XDG_CONFIG_HOME/sonavel/settings.sqlite3, else ~/.config/sonavel/settings.sqlite3.
  static std::filesystem::path defaultFile();

 private:
  struct Connection;
  // Opens the file, setting it aside when it is unusable, and keeps `carried` in it.
  void openOrStartAfresh(const std::vector<std::pair<std::string, PropertyValue>>& carried);
  // Sets the open file aside for `damage` and opens a fresh store in its place.
  void startAfresh(const std::string& damage, bool readable);
  // Writes the settings the store lacks from `carried`.
  void keep(const std::vector<std::pair<std::string, PropertyValue>>& carried);

  std::filesystem::path file_;
  std::optional<std::filesystem::path> setAside_;
  std::mutex mutex_;  // one call at a time: a refused write replaces the connection
  std::unique_ptr<Connection> db_;
};

// Thrown by a settings read or write that the store cannot carry out.
class SettingsError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value map of a settings container.
class PropertySet final {
 public:
  explicit PropertySet(std::shared_ptr<SettingsBacking> backing) : backing_(std::move(backing)) {}
  bool HasKey(std::string_view key) const;
  // The value under `key` in the kind it was written; std::out_of_range when absent.
  PropertyValue Lookup(std::string_view key) const;
  std::optional<PropertyValue> TryLookup(std::string_view key) const;
  // Inserts or replaces; true when a value was replaced.
  bool Insert(std::string_view key, PropertyValue value);

 private:
  std::shared_ptr<SettingsBacking> backing_;
};

class ApplicationDataContainer final {
 public:
  explicit ApplicationDataContainer(std::shared_ptr<SettingsBacking> backing) : values_(std::move(backing)) {}
  PropertySet& Values() noexcept { return values_; }

 private:
  PropertySet values_;
};

// The program's settings in `file`: the SQLite store when it can be used. Else, reported in one
// line on stderr, settings held in memory for this run that start from what the file holds when it
// can be read (a read-only folder or file); the file itself is left as it is.
std::shared_ptr<SettingsBacking> openSettings(const std::filesystem::path& file);

// Every well-formed setting in the store at `file`, read without writing to the file or beside it;
// empty when there is no file. Throws SettingsError when the file cannot be read as a store.
std::vector<std::pair<std::string, PropertyValue>> readSettingsFile(const std::filesystem::path& file);

class ApplicationData final {
 public:
  static ApplicationData& Current();
  // Over the installed backends' local settings; std::logic_error when none are installed.
  ApplicationDataContainer& LocalSettings();
};

}  // namespace sonavel::platform
