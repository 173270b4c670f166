// Loading and saving the run's one state at the moments the game needs it.
#include "game/data/DataManager.h"

#include "engine/Time.h"
#include "game/core/Logs.h"
#include "game/data/Configuration.h"
#include "game/data/SavedRanges.h"

DataManager::DataManager(const Configuration& configuration, KeyValueStore& store)
    : configuration(&configuration), saves(store, configuration.general.dataName) {}

void DataManager::Awake() { LoadDatabase(); }

void DataManager::LoadDatabase() {
  database = saves.Load(*configuration);
  loadNotice = saves.LoadNotice();
  // The store gives the state as saved; the game never trusts a value outside what play produces.
  for (const std::string& repair : SavedRanges::Repair(*database, *configuration))
    Logs::ShowGameError("the saved state held a value out of range; repaired: " + repair);
}

void DataManager::SaveDatabase() {
  sinceSave = 0.0f;
  // A failed write is logged by the store and leaves the last good save in place.
  if (saves.Save(*database)) {
    failing = false;
    return;
  }
  if (failing) return;
  failing = true;
  saveProblem.Raise("Progress could not be saved: " + saves.LastError());
}

void DataManager::Update() {
  sinceSave += Time::deltaTime();
  if (sinceSave >= autoSaveInterval) SaveDatabase();
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) SettleAndSave();
}

void DataManager::OnApplicationQuit() { SettleAndSave(); }

void DataManager::SettleAndSave() {
  beforeSave.Raise();
  SaveDatabase();
}
