// The files of one data folder: the store "tallorder.db", its lock "tallorder.lock", the dated
// copies under "backups/", damaged store files set aside as "tallorder.db.damaged.<stamp>", and the
// log "tallorder.log" with the one before it, "tallorder.log.1".
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clock.h"

class KeyValueStore;

class SaveFolder {
 public:
  explicit SaveFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

  std::filesystem::path StoreFile() const { return folder / "tallorder.db"; }
  std::filesystem::path LockFile() const { return folder / "tallorder.lock"; }
  std::filesystem::path LogFile() const { return folder / "tallorder.log"; }
  std::filesystem::path BackupsFolder() const { return folder / "backups"; }
  const std::filesystem::path& path() const { return folder; }

  // Opens the store to play on or to change. A store file that is damaged is renamed aside (never
  // overwritten) and replaced by a copy of the newest readable backup, else by a new store; `notice`
  // then says so, for the player. Null with `error` set when no store can be opened at all.
  std::unique_ptr<KeyValueStore> OpenStore(LocalTime now, std::string& notice, std::string& error) const;

  // Replaces the store file with a copy of `backup`, written beside it first and renamed over it,
  // so that a failure leaves the store file as it was. The caller holds the lock and no store open.
  bool ReplaceStoreWith(const std::filesystem::path& backup, std::string& error) const;

 private:
  // Renames the store file (and a journal beside it) to a free "<file>.damaged.<stamp>" name.
  bool SetAside(LocalTime now, std::filesystem::path& aside, std::string& error) const;

  std::filesystem::path folder;
};
