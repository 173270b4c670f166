// Loading and saving the run's one state at the moments the game needs it.
#include "game/data/DataManager.h"

#include "engine/DateTimeText.h"
#include "engine/Time.h"
#include "game/core/Logs.h"
#include "game/data/Configuration.h"
#include "game/data/GameTimeEntries.h"
#include "game/data/SavedRanges.h"

DataManager::DataManager(const Configuration& configuration, KeyValueStore& store)
    : configuration(&configuration), store(store), saves(store, configuration.general.dataName) {}

void DataManager::Awake() {
  StartGameTime();
  LoadDatabase();
}

void DataManager::OnDestroy() {
  if (gameClock && GameTime::Current() == &*gameClock) GameTime::SetCurrent(nullptr);
}

void DataManager::StartGameTime() {
  const GameClock& clock = gameClock.emplace(GameTimeEntries::Read(store));
  GameTime::SetCurrent(&clock);
  const std::string start = DateTimeText::FormatGeneral(clock.start());
  switch (clock.origin()) {
    case GameClock::Origin::Wall: break;
    case GameClock::Origin::SameBoot:
      Logs::ShowGameLog("game time goes on from the last save by the boot clock: " + start);
      break;
    case GameClock::Origin::Mark:
      Logs::ShowGameLog("the clock reads " + DateTimeText::FormatGeneral(Clock::Now()) +
                        ", before the time already counted; game time goes on from " + start);
      break;
  }
}

void DataManager::LoadDatabase() {
  database = saves.Load(*configuration);
  loadNotice = saves.LoadNotice();
  // The store gives the state as saved; the game never trusts a value outside what play produces.
  for (const std::string& repair : SavedRanges::Repair(*database, *configuration))
    Logs::ShowGameError("the saved state held a value out of range; repaired: " + repair);
}

bool DataManager::SaveDatabase() {
  return SaveWith([] {});
}

bool DataManager::SaveWith(const std::function<void()>& change) {
  sinceSave = 0.0f;
  store.BeginGroup();
  change();
  // What is still on its way to the state (coins in flight) is paid in first, so a crash after any
  // save loses none of it.
  beforeSave.Raise();
  writeEntries.Raise(store);
  const bool stateWritten = GameTimeEntries::Write(store, gameClock->Mark()) && saves.Save(*database);
  // A failed write is logged by the store and leaves the last good save in place.
  if (store.CommitGroup(stateWritten)) {
    failing = false;
    return true;
  }
  if (!failing) {
    failing = true;
    saveProblem.Raise("Progress could not be saved: " + saves.LastError());
  }
  return false;
}

void DataManager::Update() {
  sinceSave += Time::deltaTime();
  if (sinceSave >= autoSaveInterval) SaveDatabase();
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) SaveDatabase();
}

void DataManager::OnApplicationQuit() { SaveDatabase(); }
