// Loading, saving, exporting and importing the saved state's text.
#include "game/data/SaveStore.h"

#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/Number.h"
#include "game/data/DatabaseJson.h"
#include "game/shell/Logs.h"

std::optional<std::string> SaveStore::StoredText() const {
  if (auto text = store.GetString(key)) return text;
  // A key that holds an integer is no state either; keep its value as text.
  if (auto number = store.GetInt(key)) return Number::ToText(*number);
  return std::nullopt;
}

std::string SaveStore::FreeBackupKey(std::string_view kind) const {
  const std::string base = key + "." + std::string(kind) + "." + DateTimeText::FormatSortable(Clock::Now());
  std::string candidate = base;
  for (int n = 2; store.HasKey(candidate); ++n) candidate = base + " (" + std::to_string(n) + ")";
  return candidate;
}

std::unique_ptr<Database> SaveStore::Load(const Configuration& configuration) {
  const std::string fresh = DatabaseJson::Write(Database(configuration));
  const std::optional<std::string> stored = StoredText();
  if (!stored) {
    if (!store.SetString(key, fresh)) Logs::ShowGameError("could not store the new state: " + store.LastError());
    return DatabaseJson::Read(fresh).database;
  }

  DatabaseReadResult read = DatabaseJson::Read(*stored);
  if (read.database) return std::move(read.database);

  const std::string backup = FreeBackupKey("unreadable");
  if (store.SetStrings({{backup, *stored}, {key, fresh}})) {
    Logs::ShowGameError("the saved state could not be read (" + read.error + "); it is kept under \"" + backup +
                        "\" and a new game starts");
  } else {
    // The unreadable text stays where it was; this run plays a new state without overwriting it.
    Logs::ShowGameError("the saved state could not be read (" + read.error +
                        ") and the store refused the backup: " + store.LastError());
  }
  return DatabaseJson::Read(fresh).database;
}

bool SaveStore::Save(Database& database) {
  database.Current().dateTime = DateTimeText::FormatGeneral(Clock::Now());
  if (store.SetString(key, DatabaseJson::Write(database))) return true;
  Logs::ShowGameError("saving the state failed: " + store.LastError());
  return false;
}

std::optional<std::string> SaveStore::Export() const { return StoredText(); }

SaveStore::ImportResult SaveStore::Import(std::string_view text) {
  const DatabaseReadResult read = DatabaseJson::Read(text);
  if (!read.database) return {false, "not a readable saved state: " + read.error + "; nothing was changed"};

  std::vector<std::pair<std::string, std::string>> writes;
  std::string kept;
  if (const std::optional<std::string> current = StoredText()) {
    kept = FreeBackupKey("backup");
    writes.emplace_back(kept, *current);
  }
  writes.emplace_back(key, DatabaseJson::Write(*read.database));
  if (!store.SetStrings(writes)) return {false, "the store refused the import: " + store.LastError() + "; nothing was changed"};
  return {true, kept.empty() ? "imported the saved state" : "imported the saved state; the previous one is kept under \"" + kept + "\""};
}
