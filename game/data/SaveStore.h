// Reads and writes the saved state's text in the key-value store under one key. Every write is one
// transaction, and a stored text that is about to be replaced by something other than a newer save
// of the same game is first kept under a backup key, so the player's only copy is never lost.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"

struct Configuration;

class SaveStore {
 public:
  SaveStore(KeyValueStore& store, std::string key) : store(store), key(std::move(key)) {}

  // The stored state; a new one built from `configuration` is stored first when the key is absent.
  // A stored text from an earlier version may lack members: each takes its new-game value, and one
  // information line lists them by path. A stored text that is no readable state is kept under
  // "<key>.unreadable.<time>", an error is logged, and a new state is stored and returned.
  // When the backup cannot be written, or the key cannot be read at all, the stored text stays
  // where it is and is guarded: no later save replaces it before it has been backed up.
  std::unique_ptr<Database> Load(const Configuration& configuration);

  // Stamps the current restaurant's dateTime with now and stores the state's text. While a stored
  // text is guarded, the save writes its backup in the same transaction, or writes nothing.
  [[nodiscard]] bool Save(Database& database);

  // Why the last save failed, for the player.
  const std::string& LastError() const { return store.LastError(); }
  // What the player must be told after Load: empty when the stored state loaded (or none was there),
  // else that it could not be read and what became of it.
  const std::string& LoadNotice() const { return loadNotice; }

  // The stored text as it is, or nullopt when nothing is stored.
  std::optional<std::string> Export() const;

  struct ImportResult {
    bool imported = false;
    std::string message;  // what happened, for the player
  };
  // A text to import: a saved state of this or an earlier version (members it lacks take their
  // new-game values, as at a load), which holds at least the wallet and the restaurant, so that a
  // stray JSON object is not taken for a whole game.
  static DatabaseReadResult ReadForImport(std::string_view text, const Configuration& configuration);
  // Stores the state ReadForImport reads from `text`, keeping the current text under
  // "<key>.backup.<time>". Anything else is refused and nothing changes.
  ImportResult Import(std::string_view text, const Configuration& configuration);

 private:
  // "<key>.<kind>.<yyyy-MM-dd HH:mm:ss>", with " (n)" added when that key is already taken.
  std::string FreeBackupKey(std::string_view kind) const;
  // The stored text (an integer under the key as its decimal text); nullopt when absent or unreadable.
  std::optional<std::string> StoredText() const;
  // Writes `text` under the key, with the guarded text's backup in the same transaction.
  bool WriteGuarded(const std::string& text);

  KeyValueStore& store;
  std::string key;
  bool guarded = false;  // the stored text is not ours to replace until it has a backup
  std::string loadNotice;
};
