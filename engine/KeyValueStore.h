// The persistent key-value store: integer and text values by key, on an SQLite database file.
// Every write is its own transaction, so a crash never leaves half a value, and once a write has
// returned the database file alone holds it (a rollback journal, emptied as each write commits, at two
// syncs a write: the journal's and the file's).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class KeyValueStore {
 public:
  // Why a file could not be opened: a place that cannot hold a store (a folder, no permission), or a
  // file that is there but is no sound store (not a database, damaged, or empty).
  enum class OpenFault { None, Failed, Damaged };

  // Opens (creating when missing) the store file, and its folder. Null with `error` set on failure,
  // and `fault`, when given, telling the two kinds apart. An existing file is checked whole.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file, std::string& error,
                                             OpenFault* fault = nullptr);
  // Opens an existing store file for reading only: creates nothing and writes nothing. Null with
  // `error` set when the file is absent (`fault` None), unreadable (Failed) or no sound store (Damaged).
  static std::unique_ptr<KeyValueStore> OpenReadOnly(const std::filesystem::path& file, std::string& error,
                                                     OpenFault* fault = nullptr);
  // A store that lives in memory only, for tests.
  static std::unique_ptr<KeyValueStore> OpenInMemory();
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // What a key holds, telling an absent key from one that could not be read. OutOfRange is an
  // integer beyond 32 bits, which only a change from outside the game can store: textValue holds its
  // decimal digits, so that a caller can keep it aside, and writing the key again replaces it.
  struct Lookup {
    enum class Status { Absent, Int, Text, OutOfRange, Failed };
    Status status = Status::Absent;
    int32_t intValue = 0;
    std::string textValue;
  };
  Lookup Find(std::string_view key) const;

  // False also when the key could not be read; callers that must tell the two apart use Find.
  bool HasKey(std::string_view key) const;
  // The stored value, or nullopt when the key is absent or holds the other kind of value.
  std::optional<int32_t> GetInt(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t fallback) const { return GetInt(key).value_or(fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const {
    return GetString(key).value_or(std::string(fallback));
  }

  // Writes report whether the value reached the file; the previous value stays whole when not.
  [[nodiscard]] bool SetInt(std::string_view key, int32_t value);
  [[nodiscard]] bool SetString(std::string_view key, std::string_view value);
  // Writes several text values in one transaction: all of them land, or none.
  [[nodiscard]] bool SetStrings(const std::vector<std::pair<std::string, std::string>>& values);
  [[nodiscard]] bool DeleteKey(std::string_view key);

  // Groups writes into one transaction: from BeginGroup to the matching CommitGroup every write joins
  // it, and the outermost CommitGroup lands them all, or none when any of them (or the commit) failed.
  // Groups nest; an inner CommitGroup only closes its level. Each BeginGroup needs its CommitGroup.
  void BeginGroup();
  // False when the group's writes did not land (an inner group: when one of them has failed so far).
  // With `land` false the caller gives the group up: the outermost commit rolls everything back.
  [[nodiscard]] bool CommitGroup(bool land = true);

  // SQLite's full integrity check of the file; false with `problem` set to its first complaint.
  bool CheckIntegrity(std::string& problem) const;

  // Writes a consistent copy of the whole store to a new file `target` (which must not exist).
  [[nodiscard]] bool CopyTo(const std::filesystem::path& target);

  // The text of the last failed operation, for the log.
  const std::string& LastError() const { return lastError; }

 private:
  explicit KeyValueStore(sqlite3* database) : db(database) {}
  // Notes a write's outcome for the open group, if any.
  bool Noted(bool written);

  sqlite3* db;
  // The lookup, write and delete statements, each prepared at its first use and kept: reads come every
  // frame and a save writes dozens of keys, and SQLite's parse of the text costs far more than the
  // step itself. Each is reset after every use, so none holds a lock between calls.
  mutable sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  mutable std::string lastError;
  int groupDepth = 0;
  bool groupFailed = false;
};
