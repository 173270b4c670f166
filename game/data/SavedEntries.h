// A component's own entries in the key-value store (reward progress, the inbox, statistics), written
// inside every save's transaction from Join (in the component's Awake) to Leave (in its OnDestroy,
// while the scene's save owner is still there), so they land together with the state they belong to
// or not at all; and the one way to keep an unreadable stored text aside.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "game/core/Subscribers.h"

class SavedEntries {
 public:
  SavedEntries() = default;
  SavedEntries(const SavedEntries&) = delete;
  SavedEntries& operator=(const SavedEntries&) = delete;

  // From now on `write` runs inside every save of the scene's save owner (DataManager).
  void Join(std::function<void(KeyValueStore&)> write);
  void Leave();

  // What `found` (read under `key`) could not be read as, kept under "<key>.unreadable" before the
  // next save writes the key again, and logged: "<what> could not be read (<why>); <outcome>, and the
  // stored text is kept under ...".
  static void SetAside(KeyValueStore& store, std::string_view key, const KeyValueStore::Lookup& found,
                       std::string_view what, std::string_view why, std::string_view outcome);

 private:
  Subscribers<KeyValueStore&>::Id subscription = 0;
};
