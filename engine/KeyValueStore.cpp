// The key-value store on SQLite: one table of typed entries, every write its own durable transaction.
#include "engine/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cassert>
#include <limits>
#include <system_error>

#include "engine/KeptJournalFiles.h"

namespace {

// What an entry holds; stored in the `kind` column so that a key of one kind never reads as the other.
enum class Kind : int { Int = 0, Text = 1 };

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
    " intValue INTEGER,"
    " textValue TEXT)";

constexpr const char* selectEntry = "SELECT kind, intValue, textValue FROM entries WHERE key = ?1";
constexpr const char* upsertEntry =
    "INSERT INTO entries (key, kind, intValue, textValue) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, intValue = excluded.intValue,"
    " textValue = excluded.textValue";
constexpr const char* deleteEntry = "DELETE FROM entries WHERE key = ?1";

// Binds a text by length; an empty view may carry no pointer, which SQLite would store as NULL.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

bool BindInt(sqlite3_stmt* statement, int index, int64_t value) {
  return sqlite3_bind_int64(statement, index, value) == SQLITE_OK;
}
bool BindNull(sqlite3_stmt* statement, int index) { return sqlite3_bind_null(statement, index) == SQLITE_OK; }

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { status = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return status == SQLITE_OK; }
  sqlite3_stmt* operator*() const { return statement; }

  bool BindText(int index, std::string_view text) { return ::BindText(statement, index, text); }

 private:
  sqlite3_stmt* statement = nullptr;
  int status;
};

// Runs one statement that needs no parameters (pragmas, schema, transaction control).
bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Applies the durability settings and creates the table; the first statement is also where SQLite
// finds out that an existing file is not a database.
bool Prepare(sqlite3* db) {
  // A rollback journal, kept beside the file and emptied when a write commits, with a sync of the
  // journal and one of the file per write. The journal is synced before a page of the file changes,
  // and its records carry checksums, so a power cut mid-write rolls back to the last write; the file is
  // synced before the journal is emptied, so once it is empty the file alone holds every write (a
  // copied file is a whole save). Emptying it is not synced (nor is a deleted journal's removal,
  // SQLite's default): a power cut just after a write may bring the journal back, which rolls the file
  // back to the write before, never to half of one. A write needs room for about one copy of the pages
  // it changes, never for a growing log.
  return Execute(db, "PRAGMA journal_mode = TRUNCATE") && Execute(db, "PRAGMA synchronous = NORMAL") &&
         Execute(db, createTable);
}

// Makes the names in the folder of `file` survive a power cut, the kept journal's among them, whoever
// made it (a folder copied with its journal, say). A folder that cannot be synced is left as it is:
// SQLite syncs it again should it have to create the journal.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

constexpr int busyTimeoutMilliseconds = 2000;

// Not a database, or one whose pages do not hold together.
bool IsDamage(int status) {
  const int primary = status & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite's own check of every page of the file (`pragma` quick_check or integrity_check); `error`
// holds its first complaint when it fails.
bool CheckWhole(sqlite3* db, std::string& error, const char* pragma = "PRAGMA quick_check") {
  Statement check(db, pragma);
  if (!check.Prepared() || sqlite3_step(*check) != SQLITE_ROW) {
    error = sqlite3_errmsg(db);
    return false;
  }
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
  if (verdict && std::string_view(verdict) == "ok") return true;
  error = verdict ? verdict : "the integrity check gave no answer";
  return false;
}

// Opens `file` with `flags`, prepares it when it may be written and checks it whole; sets `error`
// and `fault` when it cannot serve as a store.
sqlite3* OpenChecked(const std::filesystem::path& file, int flags, std::string& error,
                     KeyValueStore::OpenFault& fault) {
  std::error_code sizeError;
  // SQLite takes an empty file for a new database; here it is a save that lost its content.
  if (std::filesystem::is_regular_file(file, sizeError) && std::filesystem::file_size(file, sizeError) == 0 &&
      !sizeError) {
    fault = KeyValueStore::OpenFault::Damaged;
    error = "the store " + file.string() + " is an empty file";
    return nullptr;
  }
  sqlite3* db = nullptr;
  int status = sqlite3_open_v2(file.c_str(), &db, flags, KeptJournalFiles());
  // Another process (the game, an import) may hold the write lock for a moment.
  if (status == SQLITE_OK) sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
  std::string why;
  if (status == SQLITE_OK && (flags & SQLITE_OPEN_READWRITE) && !Prepare(db)) status = sqlite3_extended_errcode(db);
  if (status == SQLITE_OK && !CheckWhole(db, why)) {
    // A check that ran and complained means damage; one that could not run says why itself.
    const int code = sqlite3_extended_errcode(db);
    status = (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) ? SQLITE_CORRUPT : code;
  }
  if (status == SQLITE_OK) return db;
  fault = IsDamage(status) ? KeyValueStore::OpenFault::Damaged : KeyValueStore::OpenFault::Failed;
  if (why.empty()) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(status);
  error = "cannot open the store " + file.string() + ": " + why;
  sqlite3_close(db);
  return nullptr;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file, std::string& error,
                                                   OpenFault* fault) {
  OpenFault found = OpenFault::Failed;
  if (fault) *fault = OpenFault::None;
  std::error_code folderError;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
  if (folderError) {
    error = "cannot create the folder " + file.parent_path().string() + ": " + folderError.message();
    if (fault) *fault = found;
    return nullptr;
  }
  sqlite3* db = OpenChecked(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, found);
  if (!db) {
    if (fault) *fault = found;
    return nullptr;
  }
  SyncFolder(file);
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(db));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenReadOnly(const std::filesystem::path& file, std::string& error,
                                                           OpenFault* fault) {
  OpenFault found = OpenFault::Failed;
  if (fault) *fault = OpenFault::None;
  std::error_code existError;
  if (!std::filesystem::exists(file, existError)) {
    error = existError ? "cannot look for the store " + file.string() + ": " + existError.message()
                       : "there is no store at " + file.string();
    if (fault && existError) *fault = found;
    return nullptr;
  }
  sqlite3* db = OpenChecked(file, SQLITE_OPEN_READONLY, error, found);
  if (!db) {
    if (fault) *fault = found;
    return nullptr;
  }
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(db));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  sqlite3* db = nullptr;
  const int status = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const bool ready = status == SQLITE_OK && Execute(db, createTable);
  // Only running out of memory can stop an in-memory database from opening.
  assert(ready);
  (void)ready;
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(db));
}

KeyValueStore::~KeyValueStore() {
  // A statement left open would keep the file open.
  for (sqlite3_stmt* kept : {select, upsert, remove}) sqlite3_finalize(kept);
  sqlite3_close(db);
}

namespace {

// The stored entry of a key: its kind and the column of that kind.
struct Entry {
  Kind kind;
  int64_t intValue;
  std::string textValue;
};

// A kept statement (see the header): `slot` is prepared from `sql` at the first call and reused after.
// The returned guard resets and unbinds it however the call ends; it holds null, with `error` set, when
// the statement could not be prepared.
using KeptUse = std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)>;
KeptUse UseKept(sqlite3* db, sqlite3_stmt*& slot, const char* sql, std::string& error) {
  const auto reset = [](sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  };
  if (!slot && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    sqlite3_finalize(slot);
    slot = nullptr;
  }
  return KeptUse(slot, reset);
}

// Looks a key up with the kept `select`; nullopt when absent. A read that fails sets `error` and also
// gives nullopt.
std::optional<Entry> FindEntry(sqlite3* db, sqlite3_stmt*& select, std::string_view key, std::string& error) {
  const KeptUse statement = UseKept(db, select, selectEntry, error);
  if (!statement) return std::nullopt;
  if (!BindText(select, 1, key)) {
    error = sqlite3_errmsg(db);
    return std::nullopt;
  }
  const int status = sqlite3_step(select);
  if (status == SQLITE_DONE) return std::nullopt;
  if (status != SQLITE_ROW) {
    error = sqlite3_errmsg(db);
    return std::nullopt;
  }
  Entry entry{static_cast<Kind>(sqlite3_column_int(select, 0)), sqlite3_column_int64(select, 1), {}};
  if (entry.kind == Kind::Text) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
    if (text) entry.textValue.assign(text, static_cast<size_t>(sqlite3_column_bytes(select, 2)));
  }
  return entry;
}

// Writes one entry with the kept `upsert`, inside whatever transaction is open (SQLite's own when none
// is); sets `error` on failure.
bool Write(sqlite3* db, sqlite3_stmt*& upsert, std::string_view key, Kind kind, int64_t intValue,
           std::string_view textValue, std::string& error) {
  const KeptUse statement = UseKept(db, upsert, upsertEntry, error);
  if (!statement) return false;
  const bool bound = BindText(upsert, 1, key) && BindInt(upsert, 2, static_cast<int>(kind)) &&
                     (kind == Kind::Int ? BindInt(upsert, 3, intValue) && BindNull(upsert, 4)
                                        : BindNull(upsert, 3) && BindText(upsert, 4, textValue));
  if (bound && sqlite3_step(upsert) == SQLITE_DONE) return true;
  error = sqlite3_errmsg(db);
  return false;
}

// Runs a transaction-control statement; sets `error` on failure.
bool Control(sqlite3* db, const char* sql, std::string& error) {
  if (Execute(db, sql)) return true;
  error = sqlite3_errmsg(db);
  return false;
}

}  // namespace

KeyValueStore::Lookup KeyValueStore::Find(std::string_view key) const {
  lastError.clear();
  auto entry = FindEntry(db, select, key, lastError);
  Lookup lookup;
  if (!entry) {
    lookup.status = lastError.empty() ? Lookup::Status::Absent : Lookup::Status::Failed;
  } else if (entry->kind == Kind::Text) {
    lookup.status = Lookup::Status::Text;
    lookup.textValue = std::move(entry->textValue);
  } else if (entry->intValue < std::numeric_limits<int32_t>::min() ||
             entry->intValue > std::numeric_limits<int32_t>::max()) {
    // Only SetInt writes this column, so a value outside 32 bits means the file was changed from outside.
    lookup.status = Lookup::Status::OutOfRange;
    lookup.textValue = std::to_string(entry->intValue);
    lastError = "the value of the key is outside the 32-bit range";
  } else {
    lookup.status = Lookup::Status::Int;
    lookup.intValue = static_cast<int32_t>(entry->intValue);
  }
  return lookup;
}

bool KeyValueStore::HasKey(std::string_view key) const {
  const Lookup::Status status = Find(key).status;
  return status == Lookup::Status::Int || status == Lookup::Status::Text;
}

std::optional<int32_t> KeyValueStore::GetInt(std::string_view key) const {
  const Lookup lookup = Find(key);
  if (lookup.status != Lookup::Status::Int) return std::nullopt;
  return lookup.intValue;
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
  Lookup lookup = Find(key);
  if (lookup.status != Lookup::Status::Text) return std::nullopt;
  return std::move(lookup.textValue);
}

bool KeyValueStore::Noted(bool written) {
  if (!written && groupDepth > 0) groupFailed = true;
  return written;
}

bool KeyValueStore::SetInt(std::string_view key, int32_t value) {
  return Noted(Write(db, upsert, key, Kind::Int, value, {}, lastError));
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
  return Noted(Write(db, upsert, key, Kind::Text, 0, value, lastError));
}

void KeyValueStore::BeginGroup() {
  if (groupDepth++ > 0) return;
  groupFailed = !Control(db, "BEGIN IMMEDIATE", lastError);
}

bool KeyValueStore::CommitGroup(bool land) {
  if (groupDepth == 0) return false;
  if (!land) groupFailed = true;
  if (--groupDepth > 0) return !groupFailed;
  const bool open = sqlite3_get_autocommit(db) == 0;
  if (!groupFailed && open && Control(db, "COMMIT", lastError)) return true;
  if (open) Execute(db, "ROLLBACK");
  groupFailed = false;
  return false;
}

bool KeyValueStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& values) {
  if (groupDepth > 0) {
    for (const auto& [key, value] : values)
      if (!SetString(key, value)) return false;
    return true;
  }
  if (!Control(db, "BEGIN IMMEDIATE", lastError)) return false;
  for (const auto& [key, value] : values) {
    if (!Write(db, upsert, key, Kind::Text, 0, value, lastError)) {
      Execute(db, "ROLLBACK");
      return false;
    }
  }
  if (Control(db, "COMMIT", lastError)) return true;
  Execute(db, "ROLLBACK");
  return false;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
  const KeptUse statement = UseKept(db, remove, deleteEntry, lastError);
  if (!statement) return Noted(false);
  if (BindText(remove, 1, key) && sqlite3_step(remove) == SQLITE_DONE) return true;
  lastError = sqlite3_errmsg(db);
  return Noted(false);
}


bool KeyValueStore::CopyTo(const std::filesystem::path& target) {
  // VACUUM INTO writes a consistent, compact copy; the name goes in as a parameter, never as SQL text.
  Statement copy(db, "VACUUM INTO ?1");
  if (copy.Prepared() && copy.BindText(1, target.string()) && sqlite3_step(*copy) == SQLITE_DONE) return true;
  lastError = sqlite3_errmsg(db);
  return false;
}

bool KeyValueStore::CheckIntegrity(std::string& problem) const {
  return CheckWhole(db, problem, "PRAGMA integrity_check");
}
