// The managers' costs: opening the manager panel with a long idle list (rows are reused after the
// first opening), and a frame of the game scene with every floor managed and every skill cycling
// (compare with SceneFrame/30, where no skill runs).
#include <benchmark/benchmark.h>

#include "engine/Scene.h"
#include "game/managers/ManagerPopup.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

void ManagerPanelOpen(benchmark::State& state) {
  const auto idle = static_cast<int32_t>(state.range(0));
  TestHost test;
  Database saved(SavedGame::Shipped());
  SavedGame::AddFloor(saved);
  for (int32_t i = 0; i < idle; ++i) {
    SavedGame::AssignManager(saved, Location::Kitchen, 0);
    saved.Current().profile.back()->assign = false;
  }
  if (!SavedGame::Store(test, saved)) {
    state.SkipWithError("store refused");
    return;
  }
  SavedGame::Load(test);
  test.Step();
  ManagerPopup& panel = ManagerPopup::Instance();
  KitchenController& floor = *GameManager::Instance().kitchenController.front();
  panel.Show(floor);  // the first opening makes the rows
  panel.Close();
  const size_t rows = panel.profileItem.size();
  for (auto _ : state) {
    panel.Show(floor);
    panel.Close();
  }
  if (panel.profileItem.size() != rows) state.SkipWithError("an opening after the first made new rows");
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ManagerPanelOpen)->Arg(50);

// Every floor managed by a manager whose skill starts again as soon as it is ready.
void SceneFrameSkillsCycling(benchmark::State& state) {
  const auto floors = static_cast<int32_t>(state.range(0));
  TestHost test;
  Database saved(SavedGame::Shipped());
  saved.Current().elevator.level = 400;
  saved.Current().restaurant.level = 400;
  for (int32_t floor = 0; floor < floors; ++floor) SavedGame::AddFloor(saved, 300);
  SavedGame::ManageEverything(saved);
  for (const auto& profile : saved.Current().profile) profile->skill = ManagerSkill::CookingSpeed;
  if (!SavedGame::Store(test, saved)) {
    state.SkipWithError("store refused");
    return;
  }
  SavedGame::Load(test);
  test.StepSeconds(60);
  const auto activateReady = [] {
    for (KitchenController* floor : GameManager::Instance().kitchenController) floor->managerController->ManagerActivate();
  };
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) activateReady();  // once a simulated second, as a player tapping would
    test.Step();
  }
}
BENCHMARK(SceneFrameSkillsCycling)->Arg(30);

}  // namespace
