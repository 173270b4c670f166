// Joining and leaving the saves, and setting an unreadable text aside.
#include "game/data/SavedEntries.h"

#include "game/core/Logs.h"
#include "game/data/DataManager.h"

// Keeps at most one subscription to the save owner's writeEntries, and copies an unreadable entry
// to a second key. Join leaves first, so joining twice does not write the entries twice.
void SavedEntries::Join(std::function<void(KeyValueStore&)> write) {
  Leave();
  subscription = DataManager::Instance().writeEntries.Subscribe(std::move(write));
}

void SavedEntries::Leave() {
  if (subscription == 0) return;
  // Find gives null when there is no owner, and then there is nothing to unsubscribe from. The id
  // is reset either way, so a second Leave does nothing.
  if (DataManager* owner = DataManager::Find()) owner->writeEntries.Unsubscribe(subscription);
  subscription = 0;
}

void SavedEntries::SetAside(KeyValueStore& store, std::string_view key, const KeyValueStore::Lookup& found,
                            std::string_view what, std::string_view why, std::string_view outcome) {
  const std::string aside = std::string(key) + ".unreadable";
  const bool readable = found.status == KeyValueStore::Lookup::Status::Text ||
                        found.status == KeyValueStore::Lookup::Status::OutOfRange;
  // The log claims a kept copy only when this write succeeded.
  const bool kept = readable && store.SetString(aside, found.textValue);
  Logs::ShowGameError(std::string(what) + " could not be read (" + std::string(why) + "); " + std::string(outcome) +
                      (kept ? ", and the stored text is kept under \"" + aside + "\"" : ""));
}
