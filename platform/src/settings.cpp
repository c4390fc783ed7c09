#include "sonavel/platform/settings.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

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

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('text', 'int32', 'double')),"
    " value NOT NULL) WITHOUT ROWID";

constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// A row holds a value of the kind it names.
constexpr const char* kWellFormed =
    "(kind = 'text' AND typeof(value) = 'text') OR"
    " (kind = 'int32' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR"
    " (kind = 'double' AND typeof(value) IN ('real', 'integer'))";

// A store that cannot be used as it is: set it aside and start afresh.
class Damaged final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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

// A report on stderr is one line, whatever the texts it quotes hold (SQLite's check lists one
// fault a line; a key may hold a line break).
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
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

}  // namespace

struct SqliteSettingsBacking::Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  std::mutex mutex;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
  }

  void exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = std::string(sql) + ": " + (error != nullptr ? error : "failed");
      sqlite3_free(error);
      throw Damaged(message);
    }
  }

  // Moves every row whose value is not of the kind it names to settings_set_aside, one stderr line
  // each, so that the well-formed rows stay in use. Throws Damaged when the table is not as expected.
  void setAsideMalformedRows(const std::filesystem::path& file) {
    const std::string malformed = std::string("NOT (") + kWellFormed + ")";
    Statement rows;
    if (sqlite3_prepare_v2(db, ("SELECT key, kind, substr(quote(value), 1, 80) FROM settings WHERE " + malformed).c_str(),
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
      reports.push_back(oneLine("the stored " + column(0) + " (" + column(1) + ", " + column(2) + ")"));
    }
    if (step != SQLITE_DONE) throw Damaged(sqliteMessage(db, "cannot read the settings"));
    if (reports.empty()) return;
    exec("BEGIN IMMEDIATE");
    exec("CREATE TABLE IF NOT EXISTS settings_set_aside(key, kind, value, set_aside_at TEXT NOT NULL)");
    exec(("INSERT INTO settings_set_aside SELECT key, kind, value, datetime('now') FROM settings WHERE " + malformed)
             .c_str());
    exec(("DELETE FROM settings WHERE " + malformed).c_str());
    exec("COMMIT");
    for (const std::string& report : reports) {
      std::fprintf(stderr, "sonavel: %s in %s is not of its kind; it was moved to the table settings_set_aside\n",
                   report.c_str(), file.c_str());
    }
  }

  // Opens `file` and checks that it is a sound settings store; throws Damaged when it is not, and
  // SettingsError when it can be read but not written.
  void open(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
      throw Damaged(sqliteMessage(db, "cannot open"));
    }
    // SQLite opens a file it may not write for reading only; such a store is not damaged.
    if (sqlite3_db_readonly(db, "main") == 1) throw SettingsError("the settings store " + file.string() + " cannot be written");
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
    {
      Statement existing;
      if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'settings'", -1, &existing.handle,
                             nullptr) != SQLITE_OK) {
        throw Damaged(sqliteMessage(db, "cannot read the schema"));
      }
      const int step = sqlite3_step(existing.handle);
      if (step == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(existing.handle, 0));
        Statement probe;
        if (type == nullptr || std::string_view(type) != "table" ||
            sqlite3_prepare_v2(db, kSelect, -1, &probe.handle, nullptr) != SQLITE_OK ||
            sqlite3_finalize(std::exchange(probe.handle, nullptr)) != SQLITE_OK ||
            sqlite3_prepare_v2(db, kUpsert, -1, &probe.handle, nullptr) != SQLITE_OK) {
          throw Damaged("the settings table is not one of this program's");
        }
      } else if (step != SQLITE_DONE) {
        throw Damaged(sqliteMessage(db, "cannot read the schema"));
      }
    }
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec(kSchema);
    setAsideMalformedRows(file);
    if (sqlite3_prepare_v2(db, kSelect, -1, &select, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr) != SQLITE_OK) {
      throw Damaged(sqliteMessage(db, "cannot prepare the settings statements"));
    }
  }
};

SqliteSettingsBacking::SqliteSettingsBacking(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error) throw SettingsError("cannot create the settings folder " + file_.parent_path().string() + ": " + error.message());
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

  try {
    db_ = std::make_unique<Connection>();
    db_->open(file_);
    return;
  } catch (const Damaged& damage) {
    db_.reset();
    const std::filesystem::path aside = asideName(file_);
    std::filesystem::rename(file_, aside, error);
    if (error) {
      throw SettingsError("the settings store " + file_.string() + " is unusable (" + damage.what() +
                          ") and cannot be moved aside: " + error.message());
    }
    for (const char* suffix : {"-wal", "-journal"}) {
      std::filesystem::path companion = file_;
      companion += suffix;
      std::filesystem::path companionAside = aside;
      companionAside += suffix;
      if (std::filesystem::exists(companion)) std::filesystem::rename(companion, companionAside, error);
    }
    std::filesystem::path shm = file_;
    shm += "-shm";
    std::filesystem::remove(shm, error);  // an index that SQLite rebuilds; holds no settings
    setAside_ = aside;
    const std::string why = oneLine(damage.what());
    std::fprintf(stderr, "sonavel: the settings store %s could not be used (%s); it was moved to %s and a new one started\n",
                 file_.c_str(), why.c_str(), aside.c_str());
  }
  try {
    db_ = std::make_unique<Connection>();
    db_->open(file_);
  } catch (const Damaged& damage) {
    throw SettingsError("cannot create a new settings store " + file_.string() + ": " + damage.what());
  }
}

SqliteSettingsBacking::~SqliteSettingsBacking() = default;

std::optional<PropertyValue> SqliteSettingsBacking::read(std::string_view key) {
  std::lock_guard lock(db_->mutex);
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
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    value = std::string(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
  }
  sqlite3_reset(select);
  return value;
}

void SqliteSettingsBacking::write(std::string_view key, const PropertyValue& value) {
  std::lock_guard lock(db_->mutex);
  sqlite3_stmt* upsert = db_->upsert;
  sqlite3_reset(upsert);
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text(upsert, 2, "text", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_text(upsert, 2, "int32", -1, SQLITE_STATIC);
    sqlite3_bind_int64(upsert, 3, *number);
  } else {
    sqlite3_bind_text(upsert, 2, "double", -1, SQLITE_STATIC);
    sqlite3_bind_double(upsert, 3, std::get<double>(value));
  }
  const int step = sqlite3_step(upsert);
  sqlite3_reset(upsert);
  if (step != SQLITE_DONE) throw SettingsError(sqliteMessage(db_->db, "cannot store setting " + std::string(key)));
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
  const int opened = sqlite3_open_v2(fileUri(file, parameters).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  if (opened != SQLITE_OK) throw SettingsError(sqliteMessage(db.get(), "cannot open " + file.string()));
  Statement rows;
  if (sqlite3_prepare_v2(db.get(), (std::string("SELECT key, kind, value FROM settings WHERE ") + kWellFormed).c_str(),
                         -1, &rows.handle, nullptr) != SQLITE_OK) {
    throw SettingsError(sqliteMessage(db.get(), "cannot read " + file.string()));
  }
  std::vector<std::pair<std::string, PropertyValue>> values;
  int step;
  while ((step = sqlite3_step(rows.handle)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 0));
    const std::string_view kind(reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 1)));
    PropertyValue value;
    if (kind == "int32") {
      value = static_cast<std::int32_t>(sqlite3_column_int64(rows.handle, 2));
    } else if (kind == "double") {
      value = sqlite3_column_double(rows.handle, 2);
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 2));
      value = std::string(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.handle, 2)));
    }
    values.emplace_back(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(rows.handle, 0))), std::move(value));
  }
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
  std::fprintf(stderr, "sonavel: %s; settings are kept in memory for this run only, %s\n", oneLine(why).c_str(),
               oneLine(start).c_str());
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
