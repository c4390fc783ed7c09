#include "sonavel/platform/settings.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "sonavel/platform/diagnostics.hpp"

namespace sonavel::platform {

std::string toText(const PropertyValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
  return std::string(buffer, result.ptr);
}

// ---- MemorySettingsBacking

std::optional<PropertyValue> MemorySettingsBacking::read(std::string_view key) {
  for (const auto& [name, value] : values_) {
    if (name == key) return value;
  }
  return std::nullopt;
}

void MemorySettingsBacking::write(std::string_view key, const PropertyValue& value) {
  for (auto& [name, stored] : values_) {
    if (name == key) {
      stored = value;
      return;
    }
  }
  values_.emplace_back(std::string(key), value);
}

// ---- SqliteSettingsBacking

namespace {

// The whole schema of a store: these two tables as SQLite keeps their text in sqlite_master, and
// nothing else (no index, trigger or view, no constraint of another program's making).
constexpr const char* kSettingsTable =
    "CREATE TABLE settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('text', 'int32', 'double')),"
    " value NOT NULL) WITHOUT ROWID";
constexpr const char* kSetAsideTable = "CREATE TABLE settings_set_aside(key, kind, value, set_aside_at TEXT NOT NULL)";

constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// A row holds a value of the kind it names.
constexpr const char* kWellFormed =
    "(kind = 'text' AND typeof(value) = 'text') OR"
    " (kind = 'int32' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR"
    " (kind = 'double' AND typeof(value) IN ('real', 'integer'))";

// A store that cannot be used as it is: set it aside and start afresh. When its rows can still be
// read (a schema of another making, a refused write), the well-formed ones go to the fresh store.
class Damaged final : public std::runtime_error {
 public:
  explicit Damaged(const std::string& what, bool rowsReadable = false)
      : std::runtime_error(what), readable(rowsReadable) {}
  bool readable;
};

// Whether a failed statement is the file's fault: it is not sound, or not this program's store as
// it stands (a constraint or trigger of its own, a format this version may only read). Everything
// else (another instance holding the lock, a full disk, no memory, a value too big) leaves the file
// where it is.
bool fileFault(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CONSTRAINT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT: return true;
    case SQLITE_READONLY: return code == SQLITE_READONLY;  // not its variants: a lock or a folder that cannot be used
    default: return false;
  }
}

struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }
};

std::string sqliteMessage(sqlite3* db, std::string_view doing) {
  std::string message(doing);
  message += ": ";
  message += db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  return message;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  std::filesystem::path candidate = file;
  candidate += std::string(".corrupt-") + stamp;
  for (int n = 2; std::filesystem::exists(candidate); ++n) {
    candidate = file;
    candidate += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
  }
  return candidate;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                         : std::string();
}

// The value of a well-formed row (kind in `kindColumn`, value in the next column).
PropertyValue rowValue(sqlite3_stmt* statement, int kindColumn) {
  const std::string kind = columnText(statement, kindColumn);
  if (kind == "int32") return static_cast<std::int32_t>(sqlite3_column_int64(statement, kindColumn + 1));
  if (kind == "double") return sqlite3_column_double(statement, kindColumn + 1);
  return columnText(statement, kindColumn + 1);
}

using Rows = std::vector<std::pair<std::string, PropertyValue>>;

}  // namespace

struct SqliteSettingsBacking::Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
  }

  void exec(const char* sql, bool readable = false) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = std::string(sql) + ": " + (error != nullptr ? error : "failed");
      sqlite3_free(error);
      throw Damaged(message, readable);
    }
  }

  // Writes `value` under `key`; SQLITE_DONE, else SQLite's extended code of the failure.
  int store(std::string_view key, const PropertyValue& value) { return run(upsert, key, value); }

  // Runs `statement` with `key`, the kind of `value` and `value` as its parameters.
  int run(sqlite3_stmt* statement, std::string_view key, const PropertyValue& value) {
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(statement, 2, "text", -1, SQLITE_STATIC);
      sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_text(statement, 2, "int32", -1, SQLITE_STATIC);
      sqlite3_bind_int64(statement, 3, *number);
    } else {
      sqlite3_bind_text(statement, 2, "double", -1, SQLITE_STATIC);
      sqlite3_bind_double(statement, 3, std::get<double>(value));
    }
    const int step = sqlite3_step(statement);
    const int code = step == SQLITE_DONE ? SQLITE_DONE : sqlite3_extended_errcode(db);
    sqlite3_reset(statement);
    return code;
  }

  // Writes the rows whose keys the store lacks, all or none; false when the store refuses them.
  bool keepAbsent(const Rows& rows) {
    Statement insert;
    if (sqlite3_prepare_v2(db, "INSERT INTO settings(key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO NOTHING",
                           -1, &insert.handle, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return false;
    }
    for (const auto& [key, value] : rows) {
      if (run(insert.handle, key, value) != SQLITE_DONE) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
      }
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  // Every well-formed row; empty when the table cannot be read.
  Rows wellFormedRows() {
    Rows rows;
    Statement all;
    if (sqlite3_prepare_v2(db, (std::string("SELECT key, kind, value FROM settings WHERE ") + kWellFormed).c_str(), -1,
                           &all.handle, nullptr) != SQLITE_OK) {
      return {};
    }
    int step;
    while ((step = sqlite3_step(all.handle)) == SQLITE_ROW)
      rows.emplace_back(columnText(all.handle, 0), rowValue(all.handle, 1));
    return step == SQLITE_DONE ? rows : Rows{};
  }

  // Whether the file this connection has open is no longer the one at its path (another process
  // set it aside).
  bool moved() {
    int moved = 0;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
  }

  // Moves every row whose value is not of the kind it names to settings_set_aside, one stderr line
  // each, so that the well-formed rows stay in use.
  void setAsideMalformedRows(const std::filesystem::path& file) {
    const std::string malformed = std::string("NOT (") + kWellFormed + ")";
    Statement rows;
    if (sqlite3_prepare_v2(db,
                           ("SELECT key, kind, substr(quote(value), 1, 80) FROM settings WHERE " + malformed).c_str(),
                           -1, &rows.handle, nullptr) != SQLITE_OK) {
      throw Damaged(sqliteMessage(db, "the settings table is not as expected"));
    }
    std::vector<std::string> reports;
    int step;
    while ((step = sqlite3_step(rows.handle)) == SQLITE_ROW) {
      const auto column = [&rows](int n) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, n));
        return text != nullptr ? std::string(text) : std::string("NULL");
      };
      reports.push_back("the stored " + column(0) + " (" + column(1) + ", " + column(2) + ")");
    }
    if (step != SQLITE_DONE) throw Damaged(sqliteMessage(db, "cannot read the settings"));
    if (reports.empty()) return;
    exec("BEGIN IMMEDIATE");
    exec((std::string(kSetAsideTable).insert(std::string_view("CREATE TABLE ").size(), "IF NOT EXISTS ")).c_str());
    exec(("INSERT INTO settings_set_aside SELECT key, kind, value, datetime('now') FROM settings WHERE " + malformed)
             .c_str());
    exec(("DELETE FROM settings WHERE " + malformed).c_str());
    exec("COMMIT");
    for (const std::string& report : reports)
      printDiagnostic(report + " in " + file.string() +
                      " is not of its kind; it was moved to the table settings_set_aside");
  }

  // Throws Damaged unless the file's schema is exactly a store's, or empty; true when the settings
  // table exists.
  bool checkSchema() {
    Statement objects;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master", -1, &objects.handle, nullptr) !=
        SQLITE_OK) {
      throw Damaged(sqliteMessage(db, "cannot read the schema"));
    }
    bool settings = false;
    bool setAside = false;
    int step;
    while ((step = sqlite3_step(objects.handle)) == SQLITE_ROW) {
      const std::string type = columnText(objects.handle, 0);
      const std::string name = columnText(objects.handle, 1);
      const std::string sql = columnText(objects.handle, 2);
      if (type == "table" && name == "settings" && sql == kSettingsTable) {
        settings = true;
      } else if (type == "table" && name == "settings_set_aside" && sql == kSetAsideTable) {
        setAside = true;
      } else {
        throw Damaged("the " + type + " " + name + " is not one of this program's: " + sql.substr(0, 200), true);
      }
    }
    if (step != SQLITE_DONE) throw Damaged(sqliteMessage(db, "cannot read the schema"));
    if (setAside && !settings) throw Damaged("the file holds set-aside settings but no settings table");
    Statement encoding;
    if (sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &encoding.handle, nullptr) != SQLITE_OK ||
        sqlite3_step(encoding.handle) != SQLITE_ROW) {
      throw Damaged(sqliteMessage(db, "cannot read the text encoding"));
    }
    // Texts are kept byte for byte only in UTF-8.
    if (const std::string name = columnText(encoding.handle, 0); name != "UTF-8") {
      throw Damaged("the file keeps its texts in " + name, true);
    }
    return settings;
  }

  void prepareStatements() {
    if (sqlite3_prepare_v2(db, kSelect, -1, &select, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr) != SQLITE_OK) {
      throw Damaged(sqliteMessage(db, "cannot prepare the settings statements"), true);
    }
  }

  // Writes a value of each kind under one key (a new key, then replacements) and takes it all back: a
  // store that opens but refuses writes (a file format it may only read, pages it cannot change) is
  // found before the first real write, and the file stays as it was.
  void probeWrites() {
    const auto refusal = [this](int code, std::string_view doing) {
      const std::string message = sqliteMessage(db, doing);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      if (fileFault(code)) throw Damaged(message, true);
      throw SettingsError(message);
    };
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      refusal(sqlite3_extended_errcode(db), "the store cannot begin a write");
    }
    const std::string key("\x01write probe");
    const PropertyValue values[] = {std::string("probe"), std::int32_t{1}, 0.5, std::string("probe")};
    for (const PropertyValue& value : values) {
      if (const int code = store(key, value); code != SQLITE_DONE) refusal(code, "the store refuses a write");
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }

  // Opens `file` and checks that it is a sound settings store; throws Damaged when it is not, and
  // SettingsError when it can be read but not written.
  void open(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
      throw Damaged(sqliteMessage(db, "cannot open"));
    }
    // SQLite opens a file it may not write for reading only; such a store is not damaged.
    if (sqlite3_db_readonly(db, "main") == 1)
      throw SettingsError("the settings store " + file.string() + " cannot be written");
    sqlite3_busy_timeout(db, 5000);
    // Checked before anything is written, so that a file set aside is kept exactly as it was found.
    // The full check: a quick one passes rows out of key order, whose lookups land on wrong rows.
    {
      Statement check;
      if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check.handle, nullptr) != SQLITE_OK) {
        throw Damaged(sqliteMessage(db, "cannot check"));
      }
      if (sqlite3_step(check.handle) != SQLITE_ROW) throw Damaged(sqliteMessage(db, "cannot check"));
      const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
      if (verdict == nullptr || std::string_view(verdict) != "ok") {
        throw Damaged(std::string("integrity check failed: ") + (verdict != nullptr ? verdict : "?"));
      }
    }
    const bool existing = checkSchema();
    if (existing) {
      prepareStatements();
      probeWrites();
    }
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    if (!existing) {
      exec(kSettingsTable);
      prepareStatements();
    }
    setAsideMalformedRows(file);
  }
};

SqliteSettingsBacking::SqliteSettingsBacking(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error)
    throw SettingsError("cannot create the settings folder " + file_.parent_path().string() + ": " + error.message());
  // A store is set aside or made afresh only where this process may write: a read-only folder or
  // file is someone's choice, not damage.
  const auto refusal = [](const std::filesystem::path& path, int mode) {
    return access(path.c_str(), mode) == 0 ? 0 : errno;
  };
  const std::filesystem::path folder = file_.parent_path().empty() ? std::filesystem::path(".") : file_.parent_path();
  if (const int why = refusal(folder, W_OK | X_OK); why != 0) {
    throw SettingsError("the settings folder " + folder.string() + " cannot be written: " + std::strerror(why));
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::path part = file_;
    part += suffix;
    if (!std::filesystem::exists(part, error)) continue;
    if (const int why = refusal(part, R_OK | W_OK); why != 0) {
      throw SettingsError("the settings store " + part.string() + " cannot be written: " + std::strerror(why));
    }
  }
  openOrStartAfresh({});
}

SqliteSettingsBacking::~SqliteSettingsBacking() = default;

void SqliteSettingsBacking::openOrStartAfresh(const std::vector<std::pair<std::string, PropertyValue>>& carried) {
  try {
    db_ = std::make_unique<Connection>();
    db_->open(file_);
  } catch (const Damaged& damage) {
    startAfresh(damage.what(), damage.readable);
    return;
  }
  keep(carried);
}

void SqliteSettingsBacking::startAfresh(const std::string& damage, bool readable) {
  const Rows carried = readable && db_ ? db_->wellFormedRows() : Rows{};
  // Renamed while still open: SQLite closes a file that is no longer at its path without folding
  // its log into it (or deleting the log by name, the fresh store's by then), so it stays as found.
  std::error_code error;
  const std::filesystem::path aside = asideName(file_);
  std::filesystem::rename(file_, aside, error);
  if (error) {
    throw SettingsError("the settings store " + file_.string() + " is unusable (" + damage +
                        ") and cannot be moved aside: " + error.message());
  }
  for (const char* suffix : {"-wal", "-journal"}) {
    std::filesystem::path companion = file_;
    companion += suffix;
    std::filesystem::path companionAside = aside;
    companionAside += suffix;
    if (std::filesystem::exists(companion)) std::filesystem::rename(companion, companionAside, error);
  }
  db_.reset();
  std::filesystem::path shm = file_;
  shm += "-shm";
  std::filesystem::remove(shm, error);  // an index that SQLite rebuilds; holds no settings
  setAside_ = aside;
  const std::string kept =
      carried.empty() ? std::string() : " with the " + std::to_string(carried.size()) + " settings it held";
  printDiagnostic("the settings store " + file_.string() + " could not be used (" + damage + "); it was moved to " +
                  aside.string() + " and a new one started" + kept);
  try {
    db_ = std::make_unique<Connection>();
    db_->open(file_);
  } catch (const Damaged& again) {
    db_.reset();
    throw SettingsError("cannot create a new settings store " + file_.string() + ": " + again.what());
  }
  keep(carried);
}

void SqliteSettingsBacking::keep(const std::vector<std::pair<std::string, PropertyValue>>& carried) {
  // Only keys the store lacks: a store that another instance started holds its newer choices.
  if (!carried.empty() && !db_->keepAbsent(carried)) {
    throw SettingsError(sqliteMessage(db_->db, "cannot keep the settings of the store set aside"));
  }
}

std::optional<PropertyValue> SqliteSettingsBacking::read(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (!db_) throw SettingsError("the settings store " + file_.string() + " is not open");
  sqlite3_stmt* select = db_->select;
  sqlite3_reset(select);
  sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int step = sqlite3_step(select);
  if (step == SQLITE_DONE) {
    sqlite3_reset(select);
    return std::nullopt;
  }
  if (step != SQLITE_ROW) throw SettingsError(sqliteMessage(db_->db, "cannot read setting " + std::string(key)));
  const std::string_view kind(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
  PropertyValue value;
  if (kind == "int32") {
    const sqlite3_int64 number = sqlite3_column_int64(select, 1);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
      sqlite3_reset(select);
      throw SettingsError("setting " + std::string(key) + " holds an integer outside 32 bits");
    }
    value = static_cast<std::int32_t>(number);
  } else if (kind == "double") {
    value = sqlite3_column_double(select, 1);
  } else {
    value = columnText(select, 1);
  }
  sqlite3_reset(select);
  return value;
}

void SqliteSettingsBacking::write(std::string_view key, const PropertyValue& value) {
  std::lock_guard lock(mutex_);
  if (!db_) throw SettingsError("the settings store " + file_.string() + " is not open");
  const int code = db_->store(key, value);
  if (code == SQLITE_DONE) return;
  const std::string refused = sqliteMessage(db_->db, "cannot store setting " + std::string(key));
  if (!fileFault(code) && !db_->moved()) throw SettingsError(refused);
  // The store refuses what it should take: like a damaged one, it is set aside and a fresh one
  // with its settings takes the write. When another instance has set the file aside already, the
  // store now at the path takes it.
  if (db_->moved()) {
    const Rows carried = db_->wellFormedRows();
    db_.reset();
    openOrStartAfresh(carried);
  } else {
    startAfresh(refused, true);
  }
  if (db_->store(key, value) != SQLITE_DONE)
    throw SettingsError(sqliteMessage(db_->db, "cannot store setting " + std::string(key)));
}

std::filesystem::path SqliteSettingsBacking::defaultFile() {
  std::filesystem::path base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    base = std::filesystem::path(home) / ".config";
  } else {
    throw SettingsError("neither XDG_CONFIG_HOME nor HOME is set, so there is no folder for the settings");
  }
  return base / "sonavel" / "settings.sqlite3";
}

// ---- Opening the program's store

namespace {

// `file` as an SQLite URI ("file:/a%20b/settings.sqlite3"), so that no character of the path is
// taken for a URI parameter.
std::string fileUri(const std::filesystem::path& file, std::string_view parameters) {
  std::string uri = "file:";
  const std::string path = std::filesystem::absolute(file).string();
  for (const unsigned char c : path) {
    if (std::isalnum(c) != 0 || std::strchr("/-._~", c) != nullptr) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  uri += '?';
  uri += parameters;
  return uri;
}

std::vector<std::pair<std::string, PropertyValue>> readRows(const std::filesystem::path& file,
                                                            std::string_view parameters) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(fileUri(file, parameters).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  if (opened != SQLITE_OK) throw SettingsError(sqliteMessage(db.get(), "cannot open " + file.string()));
  Statement rows;
  if (sqlite3_prepare_v2(db.get(), (std::string("SELECT key, kind, value FROM settings WHERE ") + kWellFormed).c_str(),
                         -1, &rows.handle, nullptr) != SQLITE_OK) {
    throw SettingsError(sqliteMessage(db.get(), "cannot read " + file.string()));
  }
  std::vector<std::pair<std::string, PropertyValue>> values;
  int step;
  while ((step = sqlite3_step(rows.handle)) == SQLITE_ROW)
    values.emplace_back(columnText(rows.handle, 0), rowValue(rows.handle, 1));
  if (step != SQLITE_DONE) throw SettingsError(sqliteMessage(db.get(), "cannot read " + file.string()));
  return values;
}

}  // namespace

std::vector<std::pair<std::string, PropertyValue>> readSettingsFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  std::filesystem::path log = file;
  log += "-wal";
  if (std::filesystem::exists(log, error)) {
    try {
      // The last writes of a killed run are still in the log beside the file.
      return readRows(file, "mode=ro");
    } catch (const SettingsError&) {
      // The log cannot be used from here (its index cannot be made in a read-only folder): what
      // the file itself holds is still better than nothing.
    }
  }
  // Read as it stands: nothing is made beside the file.
  return readRows(file, "mode=ro&immutable=1");
}

std::shared_ptr<SettingsBacking> openSettings(const std::filesystem::path& file) {
  std::string why;
  try {
    return std::make_shared<SqliteSettingsBacking>(file);
  } catch (const SettingsError& e) {
    why = e.what();
  }
  std::vector<std::pair<std::string, PropertyValue>> kept;
  std::string start = "starting from the defaults";
  try {
    kept = readSettingsFile(file);
    if (!kept.empty()) start = "starting from the " + std::to_string(kept.size()) + " settings the file holds";
  } catch (const SettingsError& e) {
    start += std::string(", since the file cannot be read either (") + e.what() + ")";
  }
  printDiagnostic(why + "; settings are kept in memory for this run only, " + start);
  return std::make_shared<MemorySettingsBacking>(std::move(kept));
}

// ---- The value map and the application data

bool PropertySet::HasKey(std::string_view key) const { return backing_->read(key).has_value(); }

PropertyValue PropertySet::Lookup(std::string_view key) const {
  auto value = backing_->read(key);
  if (!value) throw std::out_of_range("no setting named " + std::string(key));
  return *std::move(value);
}

std::optional<PropertyValue> PropertySet::TryLookup(std::string_view key) const { return backing_->read(key); }

bool PropertySet::Insert(std::string_view key, PropertyValue value) {
  const bool replaced = backing_->read(key).has_value();
  backing_->write(key, value);
  return replaced;
}

}  // namespace sonavel::platform
