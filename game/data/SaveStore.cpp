// Loading, saving, exporting and importing the saved state's text.
#include "game/data/SaveStore.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/GameClock.h"
#include "engine/Number.h"
#include "game/core/Logs.h"
#include "game/data/DatabaseJson.h"

namespace {
// The text a lookup found (an integer under the key as its decimal text); nullopt when none.
std::optional<std::string> TextOf(KeyValueStore::Lookup lookup) {
  // OutOfRange still carries the stored characters, so they go on to the parser like any text.
  // Absent and Failed both end as nullopt, so a caller that must tell them apart has to look at
  // the status itself.
  switch (lookup.status) {
    case KeyValueStore::Lookup::Status::Text:
    case KeyValueStore::Lookup::Status::OutOfRange: return std::move(lookup.textValue);
    case KeyValueStore::Lookup::Status::Int: return Number::ToText(lookup.intValue);
    default: return std::nullopt;
  }
}

// A save from an earlier version lacks the members added since; say which ones started afresh.
void LogFilled(const std::vector<std::string>& filled) {
  if (filled.empty()) return;
  std::string line = "the saved state lacks members; they take their new-game values: ";
  for (size_t i = 0; i < filled.size(); ++i) line.append(i ? ", " : "").append(filled[i]);
  Logs::ShowGameLog(line);
}
// Shared by Load and Import. Filled members make one information line, while each repaired value
// gets an error line of its own.
void LogRead(const DatabaseReadResult& read) {
  LogFilled(read.filled);
  for (const std::string& repair : read.repaired)
    Logs::ShowGameError("the saved state held a value out of range; repaired: " + repair);
}
}  // namespace

std::optional<std::string> SaveStore::StoredText() const { return TextOf(store.Find(key)); }

std::string SaveStore::FreeBackupKey(std::string_view kind) const {
  const std::string base = key + "." + std::string(kind) + "." + DateTimeText::FormatSortable(Clock::Now());
  std::string candidate = base;
  // The time in the key is only exact to the second, so a second backup within it would land on
  // the first and replace it. The count starts at 2: the second key of that second ends in " (2)",
  // the next in " (3)".
  for (int n = 2; store.HasKey(candidate); ++n) candidate = base + " (" + std::to_string(n) + ")";
  return candidate;
}

std::unique_ptr<Database> SaveStore::Load(const Configuration& configuration) {
  KeyValueStore::Lookup lookup = store.Find(key);
  // Copied out before the lookup is moved into TextOf, because the branches below still need to
  // know why there was no usable text.
  const auto status = lookup.status;
  std::string why;  // what makes a stored text unreadable
  if (const std::optional<std::string> stored = TextOf(std::move(lookup))) {
    DatabaseReadResult read = DatabaseJson::Read(*stored, configuration);
    if (read.database) {
      LogRead(read);
      // guarded stays false on this path, so later saves replace the stored text directly, without
      // a backup.
      return std::move(read.database);
    }
    why = std::move(read.error);
  }

  // From here on a new game starts; its text is also what gets stored.
  const std::string fresh = DatabaseJson::Write(Database(configuration));
  // Nothing is written here, since the key may still hold a good save that cannot be seen. The
  // guard makes the first save that can read the key back it up.
  if (status == KeyValueStore::Lookup::Status::Failed) {
    guarded = true;
    loadNotice = "The saved game could not be read; it is kept, and a new game starts.";
    Logs::ShowGameError("the saved state could not be read from the store (" + store.LastError() +
                        "); a new game starts, and the stored state is kept before anything is saved");
    return DatabaseJson::Read(fresh).database;
  }
  if (status == KeyValueStore::Lookup::Status::Absent) {
    // A failed write is only logged: there is no earlier text to protect, the game starts anyway,
    // and the next save tries the key again.
    if (!store.SetString(key, fresh)) Logs::ShowGameError("could not store the new state: " + store.LastError());
    return DatabaseJson::Read(fresh).database;
  }

  // Set before WriteGuarded is called, which would otherwise take its plain path and replace the
  // unreadable text without a backup. It clears the flag itself on success; on failure the flag
  // stays for the next save.
  guarded = true;
  loadNotice = "The saved game could not be read; it is kept aside, and a new game starts.";
  if (WriteGuarded(fresh)) {
    Logs::ShowGameError("the saved state could not be read (" + why + "); it is kept under a backup key and a new game starts");
  } else {
    Logs::ShowGameError("the saved state could not be read (" + why + ") and its backup failed (" +
                        store.LastError() + "); it stays in place until a save can back it up");
  }
  return DatabaseJson::Read(fresh).database;
}

bool SaveStore::WriteGuarded(const std::string& text) {
  if (!guarded) return store.SetString(key, text);
  // Looked up afresh, because a store that failed during Load may answer by now.
  const KeyValueStore::Lookup lookup = store.Find(key);
  if (lookup.status == KeyValueStore::Lookup::Status::Failed) return false;  // never write over what cannot be seen
  std::vector<std::pair<std::string, std::string>> writes;
  // With Failed ruled out, nullopt means the key is absent, and then the new text is the only
  // write.
  if (const std::optional<std::string> current = StoredText()) writes.emplace_back(FreeBackupKey("unreadable"), *current);
  writes.emplace_back(key, text);
  if (!store.SetStrings(writes)) return false;
  // Cleared only once both writes have gone through, so a refused transaction leaves the old text
  // guarded and the next save tries again.
  guarded = false;
  if (writes.size() == 2) Logs::ShowGameLog("the earlier saved state is kept under \"" + writes.front().first + "\"");
  return true;
}

bool SaveStore::Save(Database& database) {
  // Stamped before the state is turned into text, so the stored text holds the time of this save.
  // The stamp stays in the database even when the write fails.
  database.Current().dateTime = DateTimeText::FormatGeneral(GameTime::Now());
  if (WriteGuarded(DatabaseJson::Write(database))) return true;
  Logs::ShowGameError("saving the state failed: " + store.LastError());
  return false;
}

std::optional<std::string> SaveStore::Export() const { return StoredText(); }

DatabaseReadResult SaveStore::ReadForImport(std::string_view text, const Configuration& configuration) {
  DatabaseReadResult read = DatabaseJson::Read(text, configuration);
  // The reader fills in absent members instead of refusing them, so they have to be looked for in
  // its list. A text without "cash" is refused with "cash is missing".
  for (const char* core : {"cash", "restaurant"})
    if (std::find(read.filled.begin(), read.filled.end(), core) != read.filled.end()) return {nullptr, std::string(core) + " is missing", {}, {}};
  return read;
}

SaveStore::ImportResult SaveStore::Import(std::string_view text, const Configuration& configuration) {
  // The text is read and checked in full before the store is touched, so a refusal here leaves
  // everything as it was.
  const DatabaseReadResult read = ReadForImport(text, configuration);
  if (!read.database) return {false, "not a readable saved state: " + read.error + "; nothing was changed"};
  LogRead(read);

  std::vector<std::pair<std::string, std::string>> writes;
  std::string kept;
  if (const std::optional<std::string> current = StoredText()) {
    kept = FreeBackupKey("backup");
    writes.emplace_back(kept, *current);
  }
  // The state is written out again rather than the given text, so filled and repaired values are
  // what gets stored. No Database in memory changes: a later Save of a state still in play
  // replaces the import.
  writes.emplace_back(key, DatabaseJson::Write(*read.database));
  if (!store.SetStrings(writes)) return {false, "the store refused the import: " + store.LastError() + "; nothing was changed"};
  return {true, kept.empty() ? "imported the saved state" : "imported the saved state; the previous one is kept under \"" + kept + "\""};
}
