// Owns the one saved state of the run. Loads it when created, before any component starts, and
// writes it back when the application is paused, when it quits, and every 30 seconds of running
// game time, so a crash loses at most half a minute. A failed save leaves the last good one in the
// store; the game goes on, the next save tries again, and the player is told once per run of failures.
// Components that keep their progress in the key-value store (the reward ladders, the chests, the
// inbox, the heroes) write it inside every save's transaction, so their entries and the state land together.
// It also owns the run's game time (see GameClock): started from the stored mark before the state
// loads, installed for every timer until the component goes, and its mark written with every save.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameClock.h"
#include "game/core/Singleton.h"
#include "game/core/Subscribers.h"
#include "game/data/Database.h"
#include "game/data/SaveStore.h"

struct Configuration;

class DataManager : public Singleton<DataManager> {
 public:
  static constexpr float autoSaveInterval = 30.0f;  // seconds of running game time

  // The configuration and the store are the scene's; both outlive this component.
  DataManager(const Configuration& configuration, KeyValueStore& store);

  std::unique_ptr<Database> database;
  const Configuration* configuration;
  // Raised by every save just before the state is written (the 30-second one, on pause, on quit, and
  // with each claim or purchase), so that what still holds earned value (coins in flight) pays it
  // into the state first. Every such holder subscribes itself.
  Subscribers<> beforeSave;
  // Raised with "Progress could not be saved: <reason>" by the first failed save after a good one
  // (or after the start); a notice shows it to the player.
  Subscribers<const std::string&> saveProblem;
  // What the player must hear about the save from the loading (an unreadable state kept aside);
  // empty when it loaded as saved.
  std::string loadNotice;
  // Raised inside every save's transaction, before the state is written: each component that keeps
  // entries in the key-value store writes them into it here. A failed save rolls them back with the
  // state, and the next save writes them again.
  Subscribers<KeyValueStore&> writeEntries;

  void LoadDatabase();
  // Writes the state and every component's entries in one transaction; false when it did not land.
  bool SaveDatabase();
  // Runs `change` (which may pay, spend and write entries of its own) and saves, all in one
  // transaction: a claim, a collection or a purchase lands whole or not at all.
  bool SaveWith(const std::function<void()>& change);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void StartGameTime();

  KeyValueStore& store;
  std::optional<GameClock> gameClock;
  SaveStore saves;
  float sinceSave = 0.0f;
  bool failing = false;  // the last save failed and the player has been told
};
