#include "host/storage/sqlite_preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/files.h"

namespace host {

using namespace platform;

namespace {

constexpr int kBusyTimeoutMs = 200;

struct SqliteError : std::runtime_error {
  explicit SqliteError(sqlite3* connection)
      : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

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
  void Bind(int index, sqlite3_int64 value) { Check(sqlite3_bind_int64(statement_.get(), index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(statement_.get(), index, value)); }
  /// `value` has to outlive the statement.
  void Bind(int index, const std::string& value) {
    Check(sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), nullptr, SQLITE_UTF8));
  }

  /// Returns true while there is a row.
  bool Step() { return Check(sqlite3_step(statement_.get())) == SQLITE_ROW; }

  sqlite3_int64 Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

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

/// The entries read back from a damaged store, and how many more were found but could not be read.
struct Remains {
  PreferencesPort::Values values;
  int lost = 0;
};

/// The copy of a damaged file that is read in memory, with what it takes to find its pages.
struct Image {
  std::string bytes;
  std::size_t page_bytes = 0;

  std::size_t pages() const { return bytes.size() / page_bytes; }
  /// What kind of page it is, after the first one, which starts with the file's header.
  unsigned char Kind(std::size_t page) const { return bytes[(page - 1) * page_bytes]; }
  std::uint32_t Number(std::size_t at) const {
    std::uint32_t number = 0;
    for (std::size_t n = 0; n < 4; ++n) number = number << 8 | static_cast<unsigned char>(bytes[at + n]);
    return number;
  }
};

constexpr std::size_t kHeaderBytes = 100;
constexpr unsigned char kTableLeaf = 0x0D;

/// Gives the header back the values that every file of ours holds alike, so that damage there costs no
/// entries: the format's name, its fixed fractions, no reserved bytes, and the library's own page size
/// where the one written is none that it could be. The copy is also marked as one without a write-ahead
/// log, which a database in memory cannot have, and its size in pages is set to what is left of it.
std::optional<Image> Mend(std::string bytes, std::size_t default_page_bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  static constexpr std::string_view kFormat("SQLite format 3", 16);
  bytes.replace(0, kFormat.size(), kFormat);
  std::size_t page_bytes = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
  if (page_bytes == 1) page_bytes = 65536;
  if (page_bytes < 512 || page_bytes > 65536 || (page_bytes & (page_bytes - 1)) != 0) {
    page_bytes = default_page_bytes;
    bytes[16] = static_cast<char>(page_bytes >> 8);
    bytes[17] = static_cast<char>(page_bytes & 0xFF);
  }
  for (const auto& [at, value] : {std::pair{18, 1}, {19, 1}, {20, 0}, {21, 64}, {22, 32}, {23, 32}})
    bytes[at] = static_cast<char>(value);
  const auto pages = static_cast<std::uint32_t>(bytes.size() / page_bytes);
  if (pages == 0) return std::nullopt;
  bytes.resize(pages * page_bytes);
  for (std::size_t n = 0; n < 4; ++n) bytes[28 + n] = static_cast<char>(pages >> (24 - 8 * n));
  return Image{std::move(bytes), page_bytes};
}

/// The pages that the file lists as free. They may still hold rows that were deleted or replaced.
std::set<std::size_t> FreePages(const Image& image) {
  std::set<std::size_t> free;
  for (std::size_t trunk = image.Number(32); trunk > 1 && trunk <= image.pages();) {
    if (!free.insert(trunk).second) break;  // a damaged list that loops
    const std::size_t at = (trunk - 1) * image.page_bytes;
    const std::size_t leaves = std::min<std::size_t>(image.Number(at + 4), image.page_bytes / 4 - 2);
    for (std::size_t n = 0; n < leaves; ++n) free.insert(image.Number(at + 8 + 4 * n));
    trunk = image.Number(at);
  }
  return free;
}

}  // namespace

/// Every store is made with this table, first of all, so its rows begin on the file's second page.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";

/// An open connection. Closing it rolls back a transaction that was cut short.
class SqlitePreferences::Database {
 public:
  explicit Database(const std::string& path) {
    Open(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(connection_.get(), kBusyTimeoutMs);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");  // a commit survives a kill; only a checkpoint waits for the disk
    Run(kCreateTable);
  }

  /// Reads the file as it stands, needing neither a journal nor a lock: for a disk that is full or
  /// read-only, where the journal cannot be made.
  static std::unique_ptr<Database> ForReading(const std::string& path) {
    auto database = std::unique_ptr<Database>(new Database());
    const std::string uri = "file:" + EscapeForUri(path) + "?immutable=1";
    database->Open(uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return database;
  }

  /// Reads a copy of a damaged file in memory, where its header can be mended without touching the file.
  /// Nothing for one too short to hold anything.
  static std::unique_ptr<Database> InMemory(const std::string& path) {
    auto database = std::unique_ptr<Database>(new Database());
    database->Open(":memory:", SQLITE_OPEN_READWRITE);
    std::size_t default_page_bytes = 0;
    {
      Statement page_size = database->Prepare("PRAGMA page_size");
      if (page_size.Step()) default_page_bytes = page_size.Integer(0);
    }
    database->image_ = Mend(Files::Read(path).value_or(""), default_page_bytes);
    if (!database->image_) return nullptr;
    database->Deserialize();
    if (!database->HoldsItsSchema()) database->TakeFreshSchema();
    return database;
  }

  /// Whether the list of tables can be read, and leads to the table and its index.
  bool HoldsItsSchema() {
    try {
      Statement schema = Prepare(
          "SELECT count(*) FROM sqlite_schema "
          "WHERE name IN ('preferences', 'sqlite_autoindex_preferences_1') AND rootpage > 1");
      return schema.Step() && schema.Integer(0) == 2;
    } catch (const SqliteError&) {
      return false;
    }
  }

  /// Puts in place of the copy's list of tables the one that every store of ours begins with: the table made
  /// on the first page after it and its index on the next, where the rows of a damaged list still lead.
  void TakeFreshSchema() {
    Image& image = *image_;
    Database fresh;
    fresh.Open(":memory:", SQLITE_OPEN_READWRITE);
    fresh.Run(fmt::format("PRAGMA page_size = {}", image.page_bytes).c_str());
    fresh.Run(kCreateTable);
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(fresh.connection_.get(), "main", &size, 0), &sqlite3_free);
    if (!bytes || static_cast<std::size_t>(size) < image.page_bytes) return;
    std::copy(bytes.get() + kHeaderBytes, bytes.get() + image.page_bytes, image.bytes.begin() + kHeaderBytes);
    Deserialize();
  }

  /// Throws, as damage, if a page of the file is out of shape. Reading every value alone would miss a
  /// damaged index, which lets each read through and then refuses every write.
  void CheckPages() {
    Statement check = Prepare("PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT, check.Text(0));
  }

  Values ReadAll() {
    Values values;
    Statement rows = Prepare("SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
  }

  /// What a damaged table still holds. Its keys are walked through the table and through their index,
  /// each from both ends, since a walk stops at the first damaged page; then each value is read on its
  /// own, so that a damaged page costs only the entries that lie on it. Values that the table no longer
  /// leads to are looked for on its pages one by one.
  Remains ReadWhatRemains() {
    Run("PRAGMA writable_schema = ON");  // else a file that was cut short does not open at all
    std::map<std::string, sqlite3_int64, std::less<>> rows;  // key to row id
    for (const char* walk : kWalks) {
      try {
        Statement found = Prepare(walk);
        while (found.Step()) rows.try_emplace(found.Text(0), found.Integer(1));
      } catch (const SqliteError&) {
        // the walk from the other end goes on past the damage
      }
    }
    Remains remains;
    for (auto row = rows.begin(); row != rows.end();) {
      if (auto value = ReadRow(row->second)) {
        remains.values.emplace(row->first, std::move(*value));
        row = rows.erase(row);
      } else {
        ++row;
      }
    }
    if (!rows.empty() && image_) ReadLeaves(*image_, rows, remains.values);
    remains.lost = static_cast<int>(rows.size());
    return remains;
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
  /// Reading the key and the row id alone keeps clear of the pages that hold the long values.
  static constexpr const char* kWalks[] = {
      "SELECT key, rowid FROM preferences NOT INDEXED ORDER BY rowid",
      "SELECT key, rowid FROM preferences NOT INDEXED ORDER BY rowid DESC",
      "SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1 ORDER BY key",
      "SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1 ORDER BY key DESC",
  };

  Database() = default;

  /// Lets the connection read the copy's bytes as they now stand.
  void Deserialize() {
    const std::string& bytes = image_->bytes;
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) throw SqliteError(SQLITE_NOMEM, "no memory for a copy of the preferences");
    std::copy(bytes.begin(), bytes.end(), copy);
    const int result = sqlite3_deserialize(connection_.get(), "main", copy, bytes.size(), bytes.size(),
                                           SQLITE_DESERIALIZE_FREEONCLOSE);
    if (result != SQLITE_OK) throw SqliteError(connection_.get());
  }

  /// Points the table at each of its leaf pages in turn, as if that were all of it, and takes from it the
  /// `missing` rows: those that a walk found under the same key and row id, so that a page left over from
  /// an older value brings nothing back.
  void ReadLeaves(const Image& image, std::map<std::string, sqlite3_int64, std::less<>>& missing,
                  Values& values) {
    const std::set<std::size_t> free = FreePages(image);
    for (std::size_t page = 2; page <= image.pages() && !missing.empty(); ++page) {
      if (image.Kind(page) != kTableLeaf || free.contains(page)) continue;
      std::vector<std::string> found;
      try {
        Statement point = Prepare("UPDATE sqlite_schema SET rootpage = ?1 WHERE name = 'preferences'");
        point.Bind(1, static_cast<sqlite3_int64>(page));
        point.Step();
        Run("PRAGMA writable_schema = RESET");  // reads the schema again
        Run("PRAGMA writable_schema = ON");
        Statement rows = Prepare("SELECT key, rowid FROM preferences NOT INDEXED");
        while (rows.Step()) {
          const auto row = missing.find(rows.Text(0));
          if (row != missing.end() && row->second == rows.Integer(1)) found.push_back(row->first);
        }
      } catch (const SqliteError&) {
        // the page is damaged itself, or a row on it
      }
      for (const std::string& key : found) {
        const auto row = missing.find(key);
        if (auto value = ReadRow(row->second)) {
          values.emplace(key, std::move(*value));
          missing.erase(row);
        }
      }
    }
  }

  std::optional<Value> ReadRow(sqlite3_int64 row) {
    try {
      Statement statement = Prepare("SELECT value FROM preferences WHERE rowid = ?1");
      statement.Bind(1, row);
      if (statement.Step()) return statement.Value(0);
    } catch (const SqliteError&) {
      // the row lies on a damaged page
    }
    return std::nullopt;
  }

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
  /// The bytes of a copy in memory.
  std::optional<Image> image_;
};

SqlitePreferences::SqlitePreferences(const std::string& folder) : path_(folder + "/preferences.db") {
  std::error_code ignored;  // opening reports it
  std::filesystem::create_directories(folder, ignored);
}

SqlitePreferences::~SqlitePreferences() = default;

PreferencesPort::Values SqlitePreferences::ReadAll() {
  try {
    Database& database = Opened();
    database.CheckPages();
    return database.ReadAll();
  } catch (const SqliteError& error) {
    database_.reset();
    if (error.damage()) return StartAfresh();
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
  if (rescued_) return CommitBesideDamaged(changes);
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

bool SqlitePreferences::CommitBesideDamaged(const Changes& changes) {
  for (const auto& [key, value] : changes) {
    if (value) {
      (*rescued_)[key] = *value;
    } else {
      rescued_->erase(key);
    }
  }
  const Replacement replaced = ReplaceDamaged();
  if (!replaced.aside) {
    if (!std::exchange(failing_, true)) Log::Error("The preferences cannot be written: {}", replaced.failure);
    return false;
  }
  Log::Info("The damaged preferences are kept as {}, and what could be read from them is saved at last",
            *replaced.aside);
  failing_ = false;
  return true;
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

PreferencesPort::Values SqlitePreferences::StartAfresh() {
  Remains remains;
  bool read = false;  // whether its entries could be looked for at all
  try {
    if (auto copy = Database::InMemory(path_)) {
      remains = copy->ReadWhatRemains();
      read = true;
    }
  } catch (const SqliteError&) {
    // not even the list of its tables can be read
  }
  const std::string counts =
      read ? fmt::format("entries kept {}, found but lost {}", remains.values.size(), remains.lost)
           : std::string("not one entry could be looked for in them");
  rescued_ = remains.values;
  const Replacement replaced = ReplaceDamaged();
  if (replaced.aside) {
    Log::Error(
        "The preferences were damaged. They are kept as {}, and the game starts afresh with what could "
        "still be read from them: {}",
        *replaced.aside, counts);
  } else {
    Log::Error(
        "The preferences were damaged, and what could still be read from them cannot be saved ({}): {}. "
        "The damaged file stays where it is, to be read again at the next start",
        replaced.failure, counts);
    failing_ = true;  // the first failed write need not say it again
  }
  return std::move(remains.values);
}

SqlitePreferences::Replacement SqlitePreferences::ReplaceDamaged() {
  const std::string fresh = path_ + ".fresh";
  const auto remove_fresh = [&fresh] {
    for (const char* ending : {"", "-wal", "-shm"}) {
      std::error_code ignored;  // they may not exist
      std::filesystem::remove(fresh + ending, ignored);
    }
  };
  remove_fresh();  // what an earlier try left
  try {
    Database database(fresh);
    database.Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : *rescued_) database.Write(key, value);
    database.Run("COMMIT");
  } catch (const SqliteError& error) {
    remove_fresh();
    return {.failure = error.what()};
  }
  Replacement replaced = MoveAside();
  if (!replaced.aside) {
    remove_fresh();
    return replaced;
  }
  std::error_code failure;
  std::filesystem::rename(fresh, path_, failure);
  if (failure) {
    // Back in its place, the damaged file is read again at the next start.
    std::error_code ignored;
    std::filesystem::rename(*replaced.aside, path_, ignored);
    remove_fresh();
    return {.failure = failure.message()};
  }
  for (const char* ending : {"-wal", "-shm"}) {
    std::error_code ignored;  // they may not exist
    std::filesystem::rename(fresh + ending, path_ + ending, ignored);
  }
  rescued_.reset();
  return replaced;
}

SqlitePreferences::Replacement SqlitePreferences::MoveAside() {
  std::string aside = path_ + ".damaged";
  for (int n = 2; Files::Exists(aside); ++n) aside = fmt::format("{}.damaged{}", path_, n);
  std::error_code failure;
  std::filesystem::rename(path_, aside, failure);
  if (failure) return {.failure = "it cannot be moved aside: " + failure.message()};
  for (const char* ending : {"-wal", "-shm"}) {
    std::error_code ignored;  // they may not exist
    std::filesystem::rename(path_ + ending, aside + ending, ignored);
  }
  return {.aside = aside};
}

}  // namespace host
