// The per-frame cost of the whole game scene, headless, with a manager on every station: 1, 10 and
// 30 late-game floors. Also reported: how many simulated seconds one machine second runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/TestHost.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "scenes/GameScene.h"

namespace {

const Configuration& Shipped() {
  static const ConfigurationResult loaded = ConfigurationLoader::Load(TALLORDER_CONTENT_DIR "/configuration.json");
  return *loaded.configuration;
}

// Every floor at a level that brings its full crew, every station managed.
std::string ManagedSave(int32_t floors) {
  Database database(Shipped());
  Restaurant& restaurant = database.Current();
  restaurant.elevator.level = 400;
  restaurant.restaurant.level = 400;
  const auto assign = [&](Location location, int32_t floor) {
    auto profile = std::make_unique<ManagerProfile>();
    profile->assign = true;
    profile->location = location;
    profile->kitchenFloor = floor;
    restaurant.profile.push_back(std::move(profile));
  };
  for (int32_t floor = 0; floor < floors; ++floor) {
    restaurant.kitchen.push_back(std::make_unique<KitchenData>(KitchenData{300, floor, 0}));
    assign(Location::Kitchen, floor);
  }
  assign(Location::Elevator, 0);
  assign(Location::Restaurant, 0);
  return DatabaseJson::Write(database);
}

void SceneFrame(benchmark::State& state) {
  const auto floors = static_cast<int32_t>(state.range(0));
  TestHost test;
  if (!test.store().SetString(Shipped().general.dataName, ManagedSave(floors))) state.SkipWithError("store refused");
  test.Load([&](Scene& scene) { BuildGameScene(scene, Shipped(), test.store()); }, gameSceneName);
  test.StepSeconds(60);  // every worker, trip and waiter under way
  for (auto _ : state) test.Step();
  // Simulated seconds per machine second: frames per second times the frame's delta.
  state.counters["simulated_per_second"] =
      benchmark::Counter(test.delta * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SceneFrame)->Arg(1)->Arg(10)->Arg(30);

}  // namespace
