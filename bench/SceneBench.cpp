// The per-frame cost of the whole game scene, headless, with a manager on every station: 1, 10 and
// 30 late-game floors. Also reported: how many simulated seconds one machine second runs.
#include <benchmark/benchmark.h>

#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

// Every floor at a level that brings its full crew, every station managed.
Database ManagedState(int32_t floors) {
  Database state(SavedGame::Shipped());
  state.Current().elevator.level = 400;
  state.Current().restaurant.level = 400;
  for (int32_t floor = 0; floor < floors; ++floor) SavedGame::AddFloor(state, 300);
  SavedGame::ManageEverything(state);
  return state;
}

void SceneFrame(benchmark::State& state) {
  const auto floors = static_cast<int32_t>(state.range(0));
  TestHost test;
  if (!SavedGame::Store(test, ManagedState(floors))) {
    state.SkipWithError("store refused");
    return;
  }
  SavedGame::Load(test);
  test.StepSeconds(60);  // every worker, trip and waiter under way
  for (auto _ : state) test.Step();
  // Simulated seconds per machine second: frames per second times the frame's delta.
  state.counters["simulated_per_second"] =
      benchmark::Counter(test.delta * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SceneFrame)->Arg(1)->Arg(10)->Arg(30);

}  // namespace
