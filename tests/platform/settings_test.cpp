// The settings store: kinds kept across reopening, durability against a killed writer, damaged
// files set aside, and the text form every reader starts from.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "sonavel/platform/settings.hpp"

namespace sonavel::platform {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    char pattern[] = "/tmp/sonavel-settings-XXXXXX";
    folder = mkdtemp(pattern);
    file = folder / "sub" / "settings.sqlite3";
  }
  ~SettingsFileTest() override { fs::remove_all(folder); }

  fs::path folder;
  fs::path file;
};

TEST_F(SettingsFileTest, EachKindRoundTripsAcrossReopen) {
  struct Case {
    const char* key;
    PropertyValue value;
  };
  const Case cases[] = {
      {"currentBibleInUse", std::string("21")},
      {"currentBook", std::int32_t{40}},
      {"audioSpeed", 7.0},
      {"fraction", 0.1},
      {"min", std::int32_t{INT32_MIN}},
      {"unicode", std::string("Gen\xC3\xA8se \xE2\x80\x8B")},
      {"empty", std::string()},
      {"Case", std::string("upper")},
  };
  {
    SqliteSettingsBacking store(file);
    PropertySet values(std::shared_ptr<SettingsBacking>(&store, [](SettingsBacking*) {}));
    for (const Case& c : cases) EXPECT_FALSE(values.Insert(c.key, c.value)) << c.key;
    EXPECT_FALSE(values.Insert("case", std::string("lower")));
    EXPECT_TRUE(values.Insert("audioSpeed", 7.0)) << "a second write replaces";
  }
  SqliteSettingsBacking reopened(file);
  for (const Case& c : cases) {
    const auto value = reopened.read(c.key);
    ASSERT_TRUE(value.has_value()) << c.key;
    EXPECT_EQ(value->index(), c.value.index()) << c.key << " changed its kind";
    EXPECT_EQ(*value, c.value) << c.key;
  }
  EXPECT_EQ(std::get<std::string>(*reopened.read("case")), "lower") << "keys are case-sensitive";
  EXPECT_FALSE(reopened.read("absent").has_value());
}

TEST_F(SettingsFileTest, ReplacingChangesTheKind) {
  SqliteSettingsBacking store(file);
  store.write("currentChapter", std::string("1"));
  store.write("currentChapter", std::int32_t{12});
  EXPECT_EQ(*store.read("currentChapter"), PropertyValue(std::int32_t{12}));
  store.write("currentChapter", std::string("1"));
  EXPECT_EQ(*store.read("currentChapter"), PropertyValue(std::string("1")));
}

TEST_F(SettingsFileTest, SecondOpenerSeesWritesAtOnce) {
  SqliteSettingsBacking first(file);
  SqliteSettingsBacking second(file);
  first.write("audioSpeed", 3.0);
  EXPECT_EQ(*second.read("audioSpeed"), PropertyValue(3.0));
}

TEST_F(SettingsFileTest, KilledWriterLeavesLastCompletedWriteReadable) {
  { SqliteSettingsBacking create(file); }
  int progress[2];
  ASSERT_EQ(pipe(progress), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(progress[0]);
    SqliteSettingsBacking store(file);
    for (std::int32_t i = 1;; ++i) {
      store.write("counter", i);
      store.write("label", std::string("write ") + std::to_string(i));
      if (write(progress[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  close(progress[1]);
  std::int32_t reported = 0;
  for (int n = 0; n < 50; ++n)
    ASSERT_EQ(read(progress[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  std::int32_t last = reported;
  while (read(progress[0], &last, sizeof last) == sizeof last) {
  }
  close(progress[0]);

  SqliteSettingsBacking reopened(file);
  EXPECT_FALSE(reopened.setAside().has_value());
  const auto counter = std::get<std::int32_t>(*reopened.read("counter"));
  EXPECT_GE(counter, last) << "a write that had returned was lost";
  EXPECT_LE(counter, last + 1);
  const auto label = std::get<std::string>(*reopened.read("label"));
  EXPECT_TRUE(label == "write " + std::to_string(counter) || label == "write " + std::to_string(counter - 1)) << label;
}

TEST_F(SettingsFileTest, DamagedStoreIsSetAsideAndFreshStoreKeepsNewWrites) {
  struct Case {
    const char* name;
    std::string contents;
  };
  // The head of a real store, cut short as a failing disk might leave it.
  const fs::path whole = folder / "whole.sqlite3";
  {
    SqliteSettingsBacking make(whole);
    make.write("audioSpeed", 3.0);
  }
  std::string wholeBytes;
  {
    std::ifstream in(whole, std::ios::binary);
    wholeBytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const Case cases[] = {
      {"not a database", "this is not a settings store\n"},
      {"truncated database", wholeBytes.substr(0, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    { std::ofstream(file, std::ios::binary) << c.contents; }
    ::testing::internal::CaptureStderr();
    std::optional<fs::path> aside;
    {
      SqliteSettingsBacking store(file);
      aside = store.setAside();
      store.write("currentBook", std::int32_t{45});
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(aside.has_value());
    EXPECT_NE(err.find(aside->string()), std::string::npos) << err;
    std::ifstream kept(*aside, std::ios::binary);
    const std::string keptBytes{std::istreambuf_iterator<char>(kept), {}};
    EXPECT_EQ(keptBytes, c.contents) << "the damaged file is kept as it was";
    SqliteSettingsBacking reopened(file);
    EXPECT_FALSE(reopened.setAside().has_value());
    EXPECT_EQ(*reopened.read("currentBook"), PropertyValue(std::int32_t{45}));
  }
}

TEST(SettingsText, TextFormOfEachKind) {
  struct Case {
    PropertyValue value;
    const char* text;
  };
  const Case cases[] = {
      {std::int32_t{40}, "40"}, {5.0, "5"}, {10.0, "10"}, {0.3, "0.3"}, {std::string("Yes"), "Yes"}, {-2.5, "-2.5"},
      {std::int32_t{-7}, "-7"}};
  for (const Case& c : cases) EXPECT_EQ(toText(c.value), c.text);
}

TEST(SettingsLocation, FollowsXdgConfigHomeElseHome) {
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string keepConfig = savedConfig ? savedConfig : "";
  setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
  EXPECT_EQ(SqliteSettingsBacking::defaultFile(), fs::path("/xdg/config/sonavel/settings.sqlite3"));
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);  // the XDG rules ignore relative paths
  setenv("HOME", "/home/reader", 1);
  EXPECT_EQ(SqliteSettingsBacking::defaultFile(), fs::path("/home/reader/.config/sonavel/settings.sqlite3"));
  if (savedConfig) {
    setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(SettingsMap, LookupOfAbsentKeyThrowsAndTryLookupDoesNot) {
  PropertySet values(std::make_shared<MemorySettingsBacking>());
  EXPECT_FALSE(values.HasKey("loadNextChapter"));
  EXPECT_THROW(values.Lookup("loadNextChapter"), std::out_of_range);
  EXPECT_FALSE(values.TryLookup("loadNextChapter").has_value());
  values.Insert("loadNextChapter", std::string("No"));
  EXPECT_TRUE(values.HasKey("loadNextChapter"));
}

}  // namespace
}  // namespace sonavel::platform
