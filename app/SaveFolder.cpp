// Opening a data folder's store, with the recovery of a damaged file from the backups.
#include "app/SaveFolder.h"

#include "app/Backups.h"
#include "engine/DateTimeText.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

// OpenStore calls this before it copies any backup in, so the damaged file is already out of the
// way when a new one takes its name.
bool SaveFolder::SetAside(LocalTime now, fs::path& aside, std::string& error) const {
  std::string stamp = DateTimeText::FormatSortable(now);
  // The stamp becomes part of a file name, so a time such as 10:20:30 is written 10-20-30.
  for (char& c : stamp) c = c == ' ' ? '_' : c == ':' ? '-' : c;
  const std::string base = StoreFile().string() + ".damaged." + stamp;
  aside = base;
  // Both names have to be free because the store and its journal move as a pair. If the base name
  // is taken, the next tries are base.2, then base.3.
  for (int n = 2; fs::exists(aside) || fs::exists(aside.string() + "-journal"); ++n) aside = base + "." + std::to_string(n);
  std::error_code moved;
  fs::rename(StoreFile(), aside, moved);
  if (moved) {
    error = "cannot set the damaged store " + StoreFile().string() + " aside: " + moved.message();
    return false;
  }
  // A journal beside a damaged file belongs to it; played back onto another file it would damage that.
  const fs::path journal = StoreFile().string() + "-journal";
  if (fs::exists(journal)) fs::rename(journal, aside.string() + "-journal", moved);
  return true;
}

bool SaveFolder::ReplaceStoreWith(const fs::path& backup, std::string& error) const {
  std::string openError;
  const auto source = KeyValueStore::OpenReadOnly(backup, openError);
  if (!source) {
    error = openError;
    return false;
  }
  // The copy sits in the store's own folder, so the rename below stays on one file system and
  // swaps the whole file in one step.
  const fs::path incoming = StoreFile().string() + ".incoming";
  std::error_code ignored;
  // Clears what an interrupted earlier copy may have left; a missing file is no error here.
  fs::remove(incoming, ignored);
  if (!source->CopyTo(incoming)) {
    error = "cannot copy " + backup.string() + ": " + source->LastError();
    fs::remove(incoming, ignored);
    return false;
  }
  std::error_code moved;
  fs::rename(incoming, StoreFile(), moved);
  if (moved) {
    error = "cannot put the copy in place of " + StoreFile().string() + ": " + moved.message();
    fs::remove(incoming, ignored);
    return false;
  }
  return true;
}

std::unique_ptr<KeyValueStore> SaveFolder::OpenStore(LocalTime now, std::string& notice, std::string& error) const {
  KeyValueStore::OpenFault fault = KeyValueStore::OpenFault::None;
  auto store = KeyValueStore::Open(StoreFile(), error, &fault);
  // Only a Damaged fault leads to recovery. With any other fault the store file stays where it is
  // and the caller gets null with Open's error.
  if (store || fault != KeyValueStore::OpenFault::Damaged) return store;

  Log::Error(error);
  fs::path aside;
  // This has to succeed first, since the rename in ReplaceStoreWith would overwrite the damaged
  // file.
  if (!SetAside(now, aside, error)) return nullptr;
  notice = "The save file was damaged; it is kept as " + aside.filename().string() + ".";
  const std::vector<Backups::Entry> backups = Backups::List(BackupsFolder());
  // A backup that cannot be copied or opened is passed over for the next in the list. Its reason
  // stays in `why`, so `error` keeps the text about the damaged store.
  for (const Backups::Entry& entry : backups) {
    std::string why;
    if (!ReplaceStoreWith(entry.file, why)) continue;
    if ((store = KeyValueStore::Open(StoreFile(), why))) {
      notice += " The game goes on from the backup of " + DateTimeText::FormatSortable(entry.taken) + ".";
      return store;
    }
    std::error_code ignored;
    fs::remove(StoreFile(), ignored);  // only a copy of a backup that would not open
  }
  // Reached when no backup gave a store that opens.
  store = KeyValueStore::Open(StoreFile(), error);
  if (store) notice += backups.empty() ? " There is no backup: a new game starts." : " No backup could be read: a new game starts.";
  return store;
}
