// The per-frame cost of the whole game scene, headless, with a manager on every station: 1, 10,
// 30, 100 late-game floors, and 30 floors with 10 item boosts counting down (compare with 30 without).
// Also reported: how many simulated seconds one machine second runs.
#include <benchmark/benchmark.h>

#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

// Ten item boosts of distinct values, each a day long, and the ad boost.
Database BoostedState(int32_t floors) {
  Database state = SavedGame::ManagedTower(floors);
  for (int32_t value = 2; value < 12; ++value)
    state.Current().boost.boosts.push_back(std::make_unique<Boost>(Boost{86400, value, 86400}));
  state.Current().boost.boostRemaining = 3600;
  return state;
}

// One measured frame, kept out of line so that an instruction counter can count it alone:
// valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' tallorder_bench ...
[[gnu::noinline]] void MeasuredFrame(TestHost& test) { test.Step(); }

void Frames(benchmark::State& state, const Database& saved) {
  TestHost test;
  if (!SavedGame::Store(test, saved)) {
    state.SkipWithError("store refused");
    return;
  }
  SavedGame::Load(test);
  test.StepSeconds(60);  // every worker, trip and waiter under way
  test.placeWalkers = false;  // nothing is drawn: no walker's position is asked for
  for (auto _ : state) MeasuredFrame(test);
  // Simulated seconds per machine second: frames per second times the frame's delta.
  state.counters["routines"] = static_cast<double>(test.scene().routines().runningCount());
  state.counters["simulated_per_second"] =
      benchmark::Counter(test.delta * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void SceneFrame(benchmark::State& state) { Frames(state, SavedGame::ManagedTower(static_cast<int32_t>(state.range(0)))); }
BENCHMARK(SceneFrame)->Arg(1)->Arg(10)->Arg(30)->Arg(100);
// The same frames for exactly one simulated minute (two periodic saves among them): a fixed amount of
// work, so that instruction counts of two builds compare (see MeasuredFrame).
BENCHMARK(SceneFrame)->Name("SceneMinute")->Arg(1)->Arg(30)->Arg(100)->Iterations(3600);

void SceneFrameWithBoosts(benchmark::State& state) { Frames(state, BoostedState(static_cast<int32_t>(state.range(0)))); }
BENCHMARK(SceneFrameWithBoosts)->Arg(30);

}  // namespace
