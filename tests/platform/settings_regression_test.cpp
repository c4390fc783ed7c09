// Settings stores found by fuzzing the store's opening with arbitrary file bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "sonavel/platform/settings.hpp"

namespace sonavel::platform {
namespace {

namespace fs = std::filesystem;

using Stretch = std::pair<std::size_t, std::string_view>;

class SettingsRegression : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sonavel-settings-regression-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes the 1024-byte file given as its non-zero stretches and returns its path.
  fs::path fileOf(std::span<const Stretch> stretches) {
    std::string bytes(1024, '\0');
    for (const auto& [offset, data] : stretches) bytes.replace(offset, data.size(), data);
    const fs::path file = folder_ / "settings.sqlite3";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
  }

  fs::path folder_;
};

const std::pair<std::string, PropertyValue> kWrites[] = {{"currentBibleInUse", 1},
                                                         {"currentBook", 2},
                                                         {"currentChapter", 3},
                                                         {"audioSpeed", 2.5},
                                                         {"loadNextChapter", std::string("Yes")}};

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The file the fuzzer found: a store of the five settings whose rows are no longer in key order
// ("currentBook" became "currentFook") and whose header claims auto-vacuum pages it lacks. It
// passes SQLite's quick check, yet lookups by key then miss rows, so a write returned and was
// not there on the next read. Such a file must be set aside like any damaged one.
TEST_F(SettingsRegression, AStoreWithRowsOutOfKeyOrderLosesNoWrite) {
  // The 1024-byte file as its non-zero stretches.
  const Stretch stretches[] = {
      {0, std::string_view(
              "\x53\x51\x4c\x69\x74\x65\x20\x66\x6f\x72\x6d\x61\x74\x20\x33\x00\x02\x00\x01\x01\x00\x40\x20\x20"
              "\x00\x00\x00\x02\x00\x00\x00\x02",
              32)},
      {43, std::string_view("\x01\x00\x00\x00\x04", 5)},
      {59, std::string_view("\x01", 1)},
      {95, std::string_view("\x02\x00\x2e\x63\x01\x0d\x00\x00\x00\x01\x01\x4d\x00\x01\x4d", 15)},
      {333, std::string_view(
                "\x81\x30\x01\x07\x17\x1d\x1d\x01\x82\x33\x74\x61\x62\x6c\x65\x73\x65\x74\x74\x69\x6e\x67\x73\x73"
                "\x65\x74\x74\x69\x6e\x67\x73\x02\x43\x52\x45\x41\x54\x45\x20\x54\x41\x42\x4c\x45\x20\x73\x65\x74"
                "\x74\x69\x6e\x67\x73\x28\x20\x6b\x65\x79\x20\x54\x45\x58\x54\x20\x50\x52\x49\x4d\x41\x52\x59\x20"
                "\x4b\x45\x59\x20\x4e\x4f\x54\x20\x4e\x55\x4c\x4c\x2c\x20\x6b\x69\x6e\x64\x20\x54\x45\x58\x54\x20"
                "\x4e\x4f\x54\x20\x4e\x55\x4c\x4c\x20\x43\x48\x45\x43\x4b\x20\x28\x6b\x69\x6e\x64\x20\x49\x4e\x20"
                "\x28\x27\x74\x65\x78\x74\x27\x2c\x20\x27\x69\x6e\x74\x33\x32\x27\x2c\x20\x27\x64\x6f\x75\x62\x6c"
                "\x65\x27\x29\x29\x2c\x20\x76\x61\x6c\x75\x65\x20\x4e\x4f\x54\x20\x4e\x55\x4c\x4c\x29\x20\x57\x49"
                "\x54\x48\x4f\x55\x54\x20\x52\x4f\x57\x49\x44\x0a\x00\x00\x00\x05\x01\x7d\x00\x01\x98\x01\xe4\x01"
                "\xce\x01\xb5\x01\x7d",
                197)},
      {893, std::string_view(
                "\x1a\x04\x2b\x15\x13\x6c\x6f\x61\x64\x4e\x65\x78\x74\x43\x68\x61\x70\x74\x65\x72\x74\x65\x78\x74"
                "\x59\x65\x73\x1c\x04\x21\x19\x07\x61\x75\x64\x69\x6f\x53\x70\x65\x65\x64\x64\x6f\x75\x62\x6c\x65"
                "\x40\x14\x00\x00\x00\x00\x00\x00\x18\x04\x29\x17\x01\x63\x75\x72\x72\x65\x6e\x74\x43\x68\x61\x70"
                "\x74\x65\x72\x69\x6e\x74\x33\x32\x03\x15\x04\x23\x15\x11\x63\x75\x72\x72\x65\x6e\x74\x46\x6f\x6f"
                "\x6b\x74\x65\x78\x74\x34\x30\x1b\x04\x2f\x17\x01\x63\x75\x72\x72\x65\x6e\x74\x42\x69\x62\x6c\x65"
                "\x49\x6e\x55\x73\x65\x69\x6e\x74\x33\x32\x0c",
                131)},
  };

  SqliteSettingsBacking store(fileOf(stretches));
  for (const auto& [key, value] : kWrites) {
    store.write(key, value);
    EXPECT_EQ(store.read(key), std::optional<PropertyValue>(value)) << key;
  }
}

// The file the fuzzer found next: the store's table as it should be but for a check of its own,
// which names the kind "int64" in place of "int32" ("CHECK (kind IN ('text', 'int64', 'double'))").
// Every row passes that check, so the file opened, and then every 32-bit integer write failed
// ("CHECK constraint failed"): the page's choices were lost for the run without a word. Such a
// file is set aside as it was found, and a fresh store takes the writes.
TEST_F(SettingsRegression, AStoreWithAConstraintOfItsOwnTakesEveryWrite) {
  const Stretch stretches[] = {
      {0, std::string_view(
              "\x53\x51\x4c\x69\x74\x65\x20\x66\x6f\x72\x6d\x61\x74\x20\x33\x00\x02\x00\x01\x01\x00\x40\x20\x20"
              "\x00\x00\x00\x02\x00\x00\x00\x02",
              32)},
      {43, std::string_view("\x01\x00\x00\x00\x04", 5)},
      {59, std::string_view("\x01", 1)},
      {95, std::string_view("\x02\x00\x2e\x63\x01\x0d\x00\x00\x00\x01\x01\x4d\x00\x01\x4d", 15)},
      {333, std::string_view(
                "\x81\x30\x01\x07\x17\x1d\x1d\x01\x82\x33\x74\x61\x62\x6c\x65\x73\x65\x74\x74\x69\x6e\x67\x73\x73"
                "\x65\x74\x74\x69\x6e\x67\x73\x02\x43\x52\x45\x41\x54\x45\x20\x54\x41\x42\x4c\x45\x20\x73\x65\x74"
                "\x74\x69\x6e\x67\x73\x28\x20\x6b\x65\x79\x20\x54\x45\x58\x54\x20\x50\x52\x49\x4d\x41\x52\x59\x20"
                "\x4b\x45\x59\x20\x4e\x4f\x54\x20\x4e\x55\x4c\x4c\x2c\x20\x6b\x69\x6e\x64\x20\x54\x45\x58\x54\x20"
                "\x4e\x4f\x54\x20\x4e\x55\x4c\x4c\x20\x43\x48\x45\x43\x4b\x20\x28\x6b\x69\x6e\x64\x20\x49\x4e\x20"
                "\x28\x27\x74\x65\x78\x74\x27\x2c\x20\x27\x69\x6e\x74\x36\x34\x27\x2c\x20\x27\x64\x6f\x75\x62\x6c"
                "\x65\x27\x29\x29\x2c\x20\x76\x61\x6c\x75\x65\x20\x4e\x4f\x54\x20\x4e\x55\x4c\x4c\x29\x20\x57\x49"
                "\x54\x48\x4f\x55\x54\x20\x52\x4f\x57\x49\x44\x0a\x00\x00\x00\x02\x01\xcc\x00\x01\xcc\x01\xe5",
                191)},
      {972, std::string_view(
                "\x18\x04\x21\x19\x15\x61\x75\x64\x69\x6f\x53\x70\x65\x65\x64\x64\x6f\x75\x62\x6c\x65\x66\x61\x73"
                "\x74\x1a\x04\x23\x17\x05\x63\x75\x72\x72\x65\x6e\x74\x42\x6f\x6f\x6b\x69\x6e\x74\x36\x34\x01",
                47)},
  };
  const fs::path file = fileOf(stretches);
  const std::string found = bytesOf(file);
  testing::internal::CaptureStderr();
  SqliteSettingsBacking store(file);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(store.setAside().has_value()) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(bytesOf(*store.setAside()) == found) << "set aside as it was found";
  for (const auto& [key, value] : kWrites) {
    EXPECT_NO_THROW(store.write(key, value)) << key;
    EXPECT_EQ(store.read(key), std::optional<PropertyValue>(value)) << key;
  }
}

}  // namespace
}  // namespace sonavel::platform
