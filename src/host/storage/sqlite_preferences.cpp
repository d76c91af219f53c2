#include "host/storage/sqlite_preferences.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "platform/core/files.h"

namespace host {

using namespace platform;

namespace {

constexpr int kBusyTimeoutMs = 200;

struct SqliteError : std::runtime_error {
  explicit SqliteError(sqlite3* connection)
      : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

  /// A plain `SQLITE_ERROR` from our fixed statements means that the table is not ours any more.
  bool damage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    statement_.reset(statement);
  }

  void Bind(int index, int value) { Check(sqlite3_bind_int(statement_.get(), index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(statement_.get(), index, value)); }
  /// `value` has to outlive the statement.
  void Bind(int index, const std::string& value) {
    Check(sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), nullptr, SQLITE_UTF8));
  }

  /// Returns true while there is a row.
  bool Step() { return Check(sqlite3_step(statement_.get())) == SQLITE_ROW; }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
  }

  PreferencesPort::Value Value(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement_.get(), column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_.get(), column));
      default:
        return Text(column);
    }
  }

 private:
  int Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(connection_);
    return result;
  }

  sqlite3* connection_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, &sqlite3_finalize};
};

}  // namespace

/// An open connection. Closing it rolls back a transaction that was cut short.
class SqlitePreferences::Database {
 public:
  explicit Database(const std::string& path) {
    Open(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(connection_.get(), kBusyTimeoutMs);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");  // a commit survives a kill; only a checkpoint waits for the disk
    Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
  }

  /// Reads the file as it stands, needing neither a journal nor a lock: for a disk that is full or
  /// read-only, where the journal cannot be made.
  static std::unique_ptr<Database> ForReading(const std::string& path) {
    auto database = std::unique_ptr<Database>(new Database());
    const std::string uri = "file:" + EscapeForUri(path) + "?immutable=1";
    database->Open(uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return database;
  }

  Values ReadAll() {
    Values values;
    Statement rows = Prepare("SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
  }

  Statement Prepare(const char* sql) { return Statement(connection_.get(), sql); }
  void Run(const char* sql) { Prepare(sql).Step(); }

  void Write(const std::string& key, const std::optional<Value>& value) {
    Statement statement = Prepare(value ? "INSERT OR REPLACE INTO preferences VALUES (?1, ?2)"
                                        : "DELETE FROM preferences WHERE key = ?1");
    statement.Bind(1, key);
    if (value) std::visit([&statement](const auto& typed) { statement.Bind(2, typed); }, *value);
    statement.Step();
  }

 private:
  Database() = default;

  void Open(const char* name, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name, &connection, flags, nullptr);
    connection_.reset(connection);
    if (result != SQLITE_OK) throw SqliteError(connection);
  }

  /// A path as the path of a "file:" name, where '?' and '#' would end it.
  static std::string EscapeForUri(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
      if (c == '%' || c == '?' || c == '#') {
        escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
      } else {
        escaped += c;
      }
    }
    return escaped;
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, &sqlite3_close};
};

SqlitePreferences::SqlitePreferences(const std::string& folder) : path_(folder + "/preferences.db") {
  std::error_code ignored;  // opening reports it
  std::filesystem::create_directories(folder, ignored);
}

SqlitePreferences::~SqlitePreferences() = default;

PreferencesPort::Values SqlitePreferences::ReadAll() {
  try {
    return Opened().ReadAll();
  } catch (const SqliteError& error) {
    database_.reset();
    if (error.damage()) {
      MoveAside();
      return {};
    }
    // What was saved still counts when nothing more can be: the paintings must not seem lost.
    try {
      Values values = Database::ForReading(path_)->ReadAll();
      Log::Error("The preferences can only be read for now: {}", error.what());
      failing_ = true;  // the first failed write need not say it again
      return values;
    } catch (const SqliteError&) {
      Log::Error("The preferences cannot be read: {}", error.what());
      return {};
    }
  }
}

bool SqlitePreferences::Commit(const Changes& changes) {
  try {
    Database& database = Opened();
    database.Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) database.Write(key, value);
    database.Run("COMMIT");
    failing_ = false;
  } catch (const SqliteError& error) {
    database_.reset();
    if (!std::exchange(failing_, true)) Log::Error("The preferences cannot be written: {}", error.what());
  }
  return !failing_;
}

void SqlitePreferences::Sync() {
  try {
    if (database_) database_->Run("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const SqliteError& error) {
    Log::Error("The preferences cannot be synced: {}", error.what());
  }
}

SqlitePreferences::Database& SqlitePreferences::Opened() {
  if (!database_) database_ = std::make_unique<Database>(path_);
  return *database_;
}

void SqlitePreferences::MoveAside() {
  std::string aside = path_ + ".damaged";
  for (int n = 2; Files::Exists(aside); ++n) aside = fmt::format("{}.damaged{}", path_, n);
  std::error_code failure;
  std::filesystem::rename(path_, aside, failure);
  if (failure) {
    Log::Error("The preferences were damaged, and cannot be moved aside ({}); the game starts afresh",
               failure.message());
    return;
  }
  for (const char* ending : {"-wal", "-shm"}) {
    std::error_code ignored;  // they may not exist
    std::filesystem::rename(path_ + ending, aside + ending, ignored);
  }
  Log::Error("The preferences were damaged. They are kept as {}, and the game starts afresh", aside);
}

}  // namespace host
