// The settings store meeting files it cannot use as they are: damaged or foreign files, rows of the
// wrong kind, and folders or files this process may not write. In every case the program's store
// opens, says on stderr what it set aside, keeps what was valid and never changes a file it may
// not write.
#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "sonavel/platform/settings.hpp"

namespace sonavel::platform {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, PropertyValue>;

// The five choices as a run of the player leaves them.
const Values kChoice = {{"currentBibleInUse", std::int32_t{23}},
                        {"currentBook", std::int32_t{19}},
                        {"currentChapter", std::int32_t{150}},
                        {"audioSpeed", 6.0},
                        {"loadNextChapter", std::string("Yes")}};

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every value of `keys` that `backing` holds.
Values valuesIn(SettingsBacking& backing) {
  Values found;
  for (const auto& entry : kChoice) {
    if (auto value = backing.read(entry.first)) found.emplace(entry.first, *value);
  }
  return found;
}

std::string describe(const Values& values) {
  std::string out;
  for (const auto& [key, value] : values) out += key + "=" + toText(value) + "(" + std::to_string(value.index()) + ") ";
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SettingsFaultsTest : public ::testing::Test {
 protected:
  SettingsFaultsTest() {
    char pattern[] = "/tmp/sonavel-settings-faults-XXXXXX";
    root = mkdtemp(pattern);
    fs::permissions(root, fs::perms(0755));  // a process without privileges reaches the store below
    folder = root / "sonavel";
    fs::create_directories(folder);
    file = folder / "settings.sqlite3";
  }
  ~SettingsFaultsTest() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root, ignored);
  }

  // A store holding `values`, closed as the player closes it.
  void storeValues(const Values& values) {
    SqliteSettingsBacking store(file);
    for (const auto& [key, value] : values) store.write(key, value);
  }

  // A store whose last writes are still in its write-ahead log, as a killed player leaves it.
  void storeValuesAndDie(const Values& values) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto* store = new SqliteSettingsBacking(file);  // never closed: the log is not folded into the file
      for (const auto& [key, value] : values) store->write(key, value);
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(fs::path(file) += "-wal"));
  }

  void execSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << sql << ": " << message;
  }

  fs::path root;
  fs::path folder;
  fs::path file;
};

// ---- Files that are not sound stores

TEST_F(SettingsFaultsTest, DamagedOrForeignFileIsSetAsideAndTheStoreStartsAfresh) {
  storeValues(kChoice);
  const std::string whole = bytesOf(file);
  ASSERT_GE(whole.size(), 8192u) << "a store of a header page and a table page";
  std::string scrambledTable = whole;
  std::mt19937 noise(7);
  for (std::size_t i = 4096; i < 8192; ++i) scrambledTable[i] = static_cast<char>(noise());
  std::string randomBytes(4096, '\0');
  for (char& c : randomBytes) c = static_cast<char>(noise());

  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"not a database", [&] { writeBytes(file, "currentBook=19\n"); }},
      {"random bytes", [&] { writeBytes(file, randomBytes); }},
      {"cut in its header page", [&] { writeBytes(file, whole.substr(0, 2048)); }},
      {"cut after its header page", [&] { writeBytes(file, whole.substr(0, 4096)); }},
      {"table page overwritten", [&] { writeBytes(file, scrambledTable); }},
      {"a foreign settings table", [&] { execSql("CREATE TABLE settings(name TEXT, data BLOB)"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    const std::string damaged = bytesOf(file);

    ::testing::internal::CaptureStderr();
    std::shared_ptr<SettingsBacking> store;
    EXPECT_NO_THROW(store = openSettings(file));
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store);
    auto* sqlite = dynamic_cast<SqliteSettingsBacking*>(store.get());
    ASSERT_NE(sqlite, nullptr) << "a writable folder keeps a store on disk: " << err;
    ASSERT_TRUE(sqlite->setAside().has_value()) << err;
    EXPECT_EQ(linesOf(err).size(), 1u) << err;
    EXPECT_NE(err.find(sqlite->setAside()->string()), std::string::npos) << "stderr names where it went: " << err;
    EXPECT_TRUE(bytesOf(*sqlite->setAside()) == damaged) << "the damaged file is kept as it was";
    EXPECT_TRUE(valuesIn(*store).empty());

    store->write("currentChapter", std::int32_t{3});
    store.reset();
    SqliteSettingsBacking reopened(file);
    EXPECT_FALSE(reopened.setAside().has_value()) << "the fresh store is sound";
    EXPECT_EQ(reopened.read("currentChapter"), PropertyValue(std::int32_t{3}));
  }
}

// Files whose settings can be read but that are not this program's store as they stand: a schema
// with objects or constraints of its own, a format that may only be read. Each refuses writes or
// may change what is written, so it is set aside as found, reported in one line, and a fresh store
// takes its well-formed settings and every later write.
TEST_F(SettingsFaultsTest, StoreOfAnotherSchemaOrThatRefusesWritesIsSetAsideWithItsSettings) {
  const std::string table =
      "CREATE TABLE settings( key TEXT PRIMARY KEY NOT NULL,"
      " kind TEXT NOT NULL CHECK (kind IN ('text', 'int32', 'double')), value NOT NULL) WITHOUT ROWID;";
  const std::string rows =
      "INSERT INTO settings VALUES ('currentBibleInUse', 'int32', 23), ('currentChapter', 'int32', 150),"
      " ('audioSpeed', 'double', 6.0);";
  const Values numbers = {
      {"currentBibleInUse", std::int32_t{23}}, {"currentChapter", std::int32_t{150}}, {"audioSpeed", 6.0}};
  struct Case {
    const char* name;
    std::string sql;
    Values kept;
  };
  const Case cases[] = {
      // Found by the fuzzer: the table's own check refuses the kind "text", so every text write failed.
      {"a check of its own",
       "CREATE TABLE settings( key TEXT PRIMARY KEY NOT NULL,"
       " kind TEXT NOT NULL CHECK (kind IN ('real', 'int32', 'double')), value NOT NULL) WITHOUT ROWID;" +
           rows,
       numbers},
      {"a trigger that refuses writes",
       table + rows + "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END;",
       numbers},
      {"a trigger that changes what is written",
       table + rows +
           "CREATE TRIGGER lower AFTER UPDATE ON settings BEGIN UPDATE settings SET value = 0 WHERE key = new.key; "
           "END;",
       numbers},
      {"an index of its own", table + rows + "CREATE INDEX by_value ON settings(value);", numbers},
      {"a table of another program beside it", table + rows + "CREATE TABLE other(x);", numbers},
      {"texts kept in UTF-16", "PRAGMA encoding = 'UTF-16le';" + table + rows, numbers},
      {"a format this version may only read", table + rows, numbers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    execSql(c.sql);
    if (std::string_view(c.name) == "a format this version may only read") {
      std::string bytes = bytesOf(file);
      bytes[18] = 3;  // the file format's write version: writers older than it may only read
      writeBytes(file, bytes);
    }
    const std::string found = bytesOf(file);

    ::testing::internal::CaptureStderr();
    std::shared_ptr<SettingsBacking> store = openSettings(file);
    const std::string err = ::testing::internal::GetCapturedStderr();
    auto* sqlite = dynamic_cast<SqliteSettingsBacking*>(store.get());
    ASSERT_NE(sqlite, nullptr) << err;
    ASSERT_TRUE(sqlite->setAside().has_value()) << err;
    EXPECT_EQ(linesOf(err).size(), 1u) << err;
    EXPECT_NE(err.find(sqlite->setAside()->string()), std::string::npos) << err;
    EXPECT_TRUE(bytesOf(*sqlite->setAside()) == found) << "the file is kept as it was found";
    EXPECT_EQ(describe(valuesIn(*store)), describe(c.kept));

    ::testing::internal::CaptureStderr();
    for (const auto& [key, value] : kChoice) EXPECT_NO_THROW(store->write(key, value)) << key;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    store.reset();
    ::testing::internal::CaptureStderr();
    SqliteSettingsBacking reopened(file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the fresh store is sound";
    EXPECT_EQ(describe(valuesIn(reopened)), describe(kChoice));
  }
}

// A store that starts refusing writes while it is open (another program changed its schema) is
// set aside at the refused write, which the fresh store takes with the other settings. Other
// running instances, whose file was set aside under them, move on to the fresh store without
// setting that aside too, and leave it alone when they end.
TEST_F(SettingsFaultsTest, StoreThatRefusesAWriteWhileOpenIsReplacedOnceForEveryInstance) {
  storeValues(kChoice);
  SqliteSettingsBacking first(file);
  SqliteSettingsBacking second(file);
  auto bystander = std::make_unique<SqliteSettingsBacking>(file);  // never writes again
  execSql("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END;");

  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(first.write("currentChapter", std::int32_t{7}));
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(first.setAside().has_value()) << err;
  EXPECT_EQ(linesOf(err).size(), 1u) << err;
  EXPECT_NE(err.find("refused"), std::string::npos) << "the report says why: " << err;
  Values expected = kChoice;
  expected["currentChapter"] = std::int32_t{7};
  EXPECT_EQ(describe(valuesIn(first)), describe(expected));

  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(second.write("audioSpeed", 2.0));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(second.setAside().has_value());
  expected["audioSpeed"] = 2.0;
  EXPECT_EQ(describe(valuesIn(first)), describe(expected)) << "both instances write to the fresh store";
  EXPECT_EQ(describe(valuesIn(second)), describe(expected));
  bystander.reset();  // the last one on the file set aside
  EXPECT_EQ(describe(valuesIn(*std::make_unique<SqliteSettingsBacking>(file))), describe(expected))
      << "an instance ending on the file set aside leaves the fresh store's log alone";
  const std::vector<std::string> names = namesIn(folder);
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& name) {
                            return name.find(".corrupt-") != std::string::npos &&
                                   name.find("-wal") == std::string::npos;
                          }),
            1)
      << "one file set aside";
}

TEST_F(SettingsFaultsTest, FilesThatHoldNothingWrongAreKept) {
  struct Case {
    const char* name;
    std::function<void()> make;
    Values expected;
  };
  const Case cases[] = {
      // An empty file is an empty database: nothing to set aside.
      {"zero bytes", [&] { writeBytes(file, ""); }, {}},
      // A log that does not belong to the file (bad header and checksums) holds no commits.
      {"a garbage write-ahead log beside a sound store",
       [&] {
         storeValues(kChoice);
         writeBytes(fs::path(file) += "-wal", std::string(5000, 'x'));
       },
       kChoice},
      // The player killed after its writes: they are in the log, and come back.
      {"a killed writer's log", [&] { storeValuesAndDie(kChoice); }, kChoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    ::testing::internal::CaptureStderr();
    std::shared_ptr<SettingsBacking> store = openSettings(file);
    const std::string err = ::testing::internal::GetCapturedStderr();
    auto* sqlite = dynamic_cast<SqliteSettingsBacking*>(store.get());
    ASSERT_NE(sqlite, nullptr) << err;
    EXPECT_FALSE(sqlite->setAside().has_value()) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(describe(valuesIn(*store)), describe(c.expected));
  }
}

// A row whose value is not of its kind is set aside alone: the other choices stay in use.
TEST_F(SettingsFaultsTest, MalformedRowIsSetAsideAndTheOtherRowsAreKept) {
  struct Case {
    const char* key;
    const char* kind;
    const char* sqlValue;
  };
  const Case cases[] = {
      {"currentBibleInUse", "int32", "'twenty-three'"},
      {"currentBook", "int32", "1099511627776"},  // 2^40: beyond 32 bits
      {"currentChapter", "int32", "150.5"},
      {"audioSpeed", "double", "'fast'"},
      {"loadNextChapter", "text", "1"},
      {"loadNextChapter", "text", "X'596573'"},  // "Yes" as a blob
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.sqlValue);
    fs::remove_all(folder);
    fs::create_directories(folder);
    storeValues(kChoice);
    execSql(std::string("UPDATE settings SET kind = '") + c.kind + "', value = " + c.sqlValue + " WHERE key = '" +
            c.key + "'");

    ::testing::internal::CaptureStderr();
    std::shared_ptr<SettingsBacking> store = openSettings(file);
    const std::string err = ::testing::internal::GetCapturedStderr();
    auto* sqlite = dynamic_cast<SqliteSettingsBacking*>(store.get());
    ASSERT_NE(sqlite, nullptr) << err;
    EXPECT_FALSE(sqlite->setAside().has_value()) << "one bad row does not cost the whole store";
    Values expected = kChoice;
    expected.erase(c.key);
    EXPECT_EQ(describe(valuesIn(*store)), describe(expected));
    ASSERT_EQ(linesOf(err).size(), 1u) << err;
    EXPECT_NE(err.find(std::string("the stored ") + c.key), std::string::npos) << err;
    EXPECT_NE(err.find("settings_set_aside"), std::string::npos) << err;

    store->write(c.key, kChoice.at(c.key));
    store.reset();
    ::testing::internal::CaptureStderr();
    SqliteSettingsBacking reopened(file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "reported once, then gone from the settings";
    EXPECT_EQ(describe(valuesIn(reopened)), describe(kChoice));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM settings_set_aside", -1, &row, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW) << "the bad row is kept aside";
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), c.key);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)), c.kind);
    EXPECT_EQ(sqlite3_step(row), SQLITE_DONE);
    sqlite3_finalize(row);
    sqlite3_close(db);
  }
}

// ---- Folders and files this process may not write

// What a process without write access saw: the values it started from, whether a write was kept
// for the run, and what it said on stderr.
struct Seen {
  std::string values;
  bool onDisk = false;
  bool writeKept = false;
  std::string err;
};

// Runs openSettings(file) in a child process that may not write what `prepare` made read-only.
// Root may write anything, so a child of root drops to the unprivileged user "nobody".
Seen openWithoutWriteAccess(const fs::path& file) {
  std::FILE* report = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const pid_t child = fork();
  if (child == 0) {
    dup2(fileno(err), STDERR_FILENO);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::string out;
    try {
      const auto store = openSettings(file);
      out += describe(valuesIn(*store)) + "\n";
      out += dynamic_cast<SqliteSettingsBacking*>(store.get()) != nullptr ? "disk\n" : "memory\n";
      store->write("currentChapter", std::int32_t{77});
      out += store->read("currentChapter") == PropertyValue(std::int32_t{77}) ? "kept\n" : "lost\n";
    } catch (const std::exception& e) {
      out += std::string("threw: ") + e.what() + "\n\n\n";
    }
    std::fputs(out.c_str(), report);
    std::fflush(report);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const auto readAll = [](std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
  };
  const std::vector<std::string> lines = linesOf(readAll(report));
  Seen seen;
  seen.err = readAll(err);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not finish: " << status;
  if (lines.size() >= 3) {
    seen.values = lines[0];
    seen.onDisk = lines[1] == "disk";
    seen.writeKept = lines[2] == "kept";
  }
  return seen;
}

TEST_F(SettingsFaultsTest, UnwritableFolderOrFileStartsInMemoryFromWhatTheFileHolds) {
  Values changed = kChoice;
  changed["currentChapter"] = std::int32_t{12};
  struct Case {
    const char* name;
    std::function<void()> make;
    Values expected;
  };
  const Case cases[] = {
      {"read-only folder",
       [&] {
         storeValues(kChoice);
         fs::permissions(folder, fs::perms(0555));
       },
       kChoice},
      {"read-only folder with the last writes still in the log",
       [&] {
         storeValues(kChoice);
         storeValuesAndDie({{"currentChapter", std::int32_t{12}}});
         fs::permissions(folder, fs::perms(0555));
       },
       changed},
      {"read-only file in a writable folder",
       [&] {
         storeValues(kChoice);
         fs::permissions(file, fs::perms(0444));
         fs::permissions(folder, fs::perms(0777));
       },
       kChoice},
      {"read-only log in a writable folder",
       [&] {
         storeValuesAndDie(kChoice);
         for (const char* suffix : {"", "-wal", "-shm"}) fs::permissions(fs::path(file) += suffix, fs::perms(0444));
         fs::permissions(folder, fs::perms(0777));
       },
       kChoice},
      {"read-only folder without a store", [&] { fs::permissions(folder, fs::perms(0555)); }, {}},
      {"read-only folder with a damaged store",
       [&] {
         writeBytes(file, "not a store");
         fs::permissions(folder, fs::perms(0555));
       },
       {}},
      {"a settings folder that cannot be made",
       [&] {
         fs::remove_all(folder);
         fs::permissions(root, fs::perms(0555));
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(root, fs::perms(0755));
    if (fs::exists(folder)) fs::permissions(folder, fs::perms(0755));
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    const std::vector<std::string> namesBefore = fs::exists(folder) ? namesIn(folder) : std::vector<std::string>{};
    std::map<std::string, std::string> bytesBefore;
    for (const auto& name : namesBefore) bytesBefore[name] = bytesOf(folder / name);

    const Seen seen = openWithoutWriteAccess(file);
    EXPECT_EQ(seen.values, describe(c.expected)) << seen.err;
    EXPECT_FALSE(seen.onDisk) << seen.err;
    EXPECT_TRUE(seen.writeKept) << "choices made in this run are kept for the run: " << seen.err;
    ASSERT_EQ(linesOf(seen.err).size(), 1u) << seen.err;
    EXPECT_NE(seen.err.find("in memory"), std::string::npos) << seen.err;

    const std::vector<std::string> namesAfter = fs::exists(folder) ? namesIn(folder) : std::vector<std::string>{};
    EXPECT_EQ(namesAfter, namesBefore) << "nothing is set aside or made beside the store";
    for (const auto& name : namesAfter) EXPECT_TRUE(bytesOf(folder / name) == bytesBefore[name]) << name << " changed";
  }
}

}  // namespace
}  // namespace sonavel::platform
