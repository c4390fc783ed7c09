// Feeds arbitrary bytes to the settings values: the page's text parsers, the value map over the
// memory and SQLite backings, and the SQLite store opening a file of arbitrary bytes. The first
// byte picks the part; the rest is its input. Every check that fails aborts, so libFuzzer keeps
// the input.
#include <unistd.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings_keys.hpp"
#include "sonavel/platform/settings.hpp"

namespace p = sonavel::platform;
namespace fs = std::filesystem;

namespace {

// The five keys the page keeps, so that inputs reach them often.
constexpr std::array<std::string_view, 5> kKeys = {"currentBibleInUse", "currentBook", "currentChapter", "audioSpeed",
                                                   "loadNextChapter"};

[[noreturn]] void fault(const std::string& what) {
  // stdout, because tools/fuzz closes stderr against the store's set-aside reports.
  std::printf("settings_fuzz: %s\n", what.c_str());
  std::fflush(stdout);
  std::abort();
}

std::string shown(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out;
}

// Equal in kind and value; doubles compare by their bits, so that -0 and NaN payloads count.
bool same(const p::PropertyValue& a, const p::PropertyValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<double>(&a))
    return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(std::get<double>(b));
  return a == b;
}

// Equal as numbers written out as text: text keeps neither a NaN's sign nor its payload.
bool sameNumber(double a, double b) {
  return (a != a && b != b) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const noexcept { return size_ == 0; }
  std::uint8_t byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  template <class T>
  T raw() {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    for (auto& b : bytes) b = byte();
    return std::bit_cast<T>(bytes);
  }
  std::string text(std::size_t longest) {
    const std::size_t length = std::min<std::size_t>(byte() % (longest + 1), size_);
    std::string out(reinterpret_cast<const char*>(data_), length);
    data_ += length;
    size_ -= length;
    return out;
  }
  std::string_view rest() const noexcept { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// The page reads every value in its text form: a number it wrote must come back unchanged.
void checkParsers(std::string_view input) {
  const auto integer = Sonavel::parseInt32(input);
  const auto number = Sonavel::parseDouble(input);
  if (integer) {
    if (Sonavel::parseInt32(std::to_string(*integer)) != integer)
      fault("int32 does not survive its text: " + shown(input));
    if (!number || *number != static_cast<double>(*integer))
      fault("an integer text is not the same double: " + shown(input));
  }
  if (number) {
    const auto again = Sonavel::parseDouble(p::toText(*number));
    if (!again || !sameNumber(*again, *number)) fault("double does not survive its text: " + shown(input));
  }
  // The same from the value's bits: every int32 and every double, NaN and infinities included.
  Reader bits(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  const auto i = bits.raw<std::int32_t>();
  const auto d = bits.raw<double>();
  if (Sonavel::parseInt32(p::toText(i)) != i) fault("int32 " + std::to_string(i) + " does not survive its text");
  const auto back = Sonavel::parseDouble(p::toText(d));
  if (!back || !sameNumber(*back, d)) fault("double " + p::toText(d) + " does not survive its text");
}

// Runs inserts and lookups from the input against `values` and a plain map of what must be there.
void checkValueMap(Reader& in, p::PropertySet& values, bool storeTakesNaN) {
  std::map<std::string, p::PropertyValue, std::less<>> expected;
  for (int step = 0; step < 64 && !in.empty(); ++step) {
    const std::uint8_t op = in.byte();
    const std::uint8_t pick = in.byte();
    const std::string key = pick < 200 ? std::string(kKeys[pick % kKeys.size()]) : in.text(16);
    p::PropertyValue value;
    switch (op % 5) {
      case 0: value = in.text(24); break;
      case 1: value = in.raw<std::int32_t>(); break;
      case 2: value = in.raw<double>(); break;
      default: break;
    }
    if (op % 5 <= 2) {
      if (!storeTakesNaN && std::holds_alternative<double>(value) &&
          std::get<double>(value) != std::get<double>(value)) {
        continue;
      }
      const bool replaced = values.Insert(key, value);
      if (replaced != expected.contains(key))
        fault("Insert says " + std::string(replaced ? "replaced" : "new") + " for " + shown(key));
      expected[key] = value;
    } else {
      const auto found = values.TryLookup(key);
      const auto it = expected.find(key);
      if (found.has_value() != (it != expected.end())) fault("TryLookup disagrees on " + shown(key));
      if (found && !same(*found, it->second)) fault("a value changed in the store under " + shown(key));
      if (values.HasKey(key) != found.has_value()) fault("HasKey disagrees with TryLookup on " + shown(key));
      if (!found) {
        try {
          values.Lookup(key);
          fault("Lookup of an absent key returned a value");
        } catch (const std::out_of_range&) {
        }
      }
    }
  }
}

// A private folder for the store's files, emptied after each input.
const fs::path& scratch() {
  static const fs::path folder = [] {
    std::string pattern = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                          "sonavel-settings-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) fault("cannot make a scratch folder");
    return fs::path(pattern);
  }();
  return folder;
}

void emptyScratch() {
  for (const auto& entry : fs::directory_iterator(scratch())) fs::remove_all(entry.path());
}

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fault("cannot write " + file.string());
}

// Whatever the file holds, the store opens (setting a damaged file aside), reads or reports each
// key, and keeps what is written next.
void checkStoreFromBytes(Reader& in) {
  const fs::path file = scratch() / "settings.sqlite3";
  const std::size_t mainLength = static_cast<std::size_t>(in.byte()) << 8 | in.byte();
  const std::string_view bytes = in.rest();
  writeFile(file, bytes.substr(0, mainLength));
  if (mainLength < bytes.size()) writeFile(fs::path(file) += "-wal", bytes.substr(mainLength));
  {
    std::shared_ptr<p::SqliteSettingsBacking> store;
    try {
      store = std::make_shared<p::SqliteSettingsBacking>(file);
    } catch (const p::SettingsError& e) {
      fault(std::string("the store did not open: ") + e.what());
    }
    p::PropertySet values(store);
    for (const auto key : kKeys) {
      try {
        (void)values.TryLookup(key);
      } catch (const p::SettingsError&) {
      }
    }
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      const p::PropertyValue value = k == 3   ? p::PropertyValue{2.5}
                                     : k == 4 ? p::PropertyValue{std::string("Yes")}
                                              : p::PropertyValue{static_cast<std::int32_t>(k + 1)};
      try {
        values.Insert(kKeys[k], value);
      } catch (const p::SettingsError& e) {
        fault(std::string("an opened store refused a write: ") + e.what());
      }
      const auto back = values.TryLookup(kKeys[k]);
      if (!back || !same(*back, value)) fault("an opened store lost a write under " + std::string(kKeys[k]));
    }
  }
  emptyScratch();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  switch (in.byte() % 4) {
    case 0: checkParsers(in.rest()); break;
    case 1: {
      p::PropertySet values(std::make_shared<p::MemorySettingsBacking>());
      checkValueMap(in, values, true);
      break;
    }
    case 2: {
      {
        p::PropertySet values(std::make_shared<p::SqliteSettingsBacking>(scratch() / "settings.sqlite3"));
        checkValueMap(in, values, false);
      }
      emptyScratch();
      break;
    }
    default: checkStoreFromBytes(in); break;
  }
  return 0;
}
