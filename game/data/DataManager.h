// Owns the one saved state of the run. Loads it when created, before any component starts, and
// writes it back when the application is paused, when it quits, and every 30 seconds of running
// game time, so a crash loses at most half a minute.
#pragma once

#include <memory>
#include <optional>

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
  // Raised on pause and on quit just before the state is written, so that what still holds earned
  // value (coins in flight) pays it into the state first. Every such holder subscribes itself.
  Subscribers<> beforeSave;

  void LoadDatabase();
  void SaveDatabase();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void SettleAndSave();

  SaveStore saves;
  float sinceSave = 0.0f;
};
