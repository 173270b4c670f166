// The cost of the economy rules a station calls when its level changes or the wallet moves: kitchen
// properties, an upgrade price and the count of affordable levels, under the shipped tuning.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/data/ConfigurationLoader.h"
#include "game/economy/GameProcess.h"

namespace {

// The shipped tuning; a benchmark of a refused file measures nothing, so it stops at once.
Configuration ShippedConfiguration() {
  ConfigurationResult loaded = ConfigurationLoader::Load(TALLORDER_CONTENT_DIR "/configuration.json");
  if (!loaded.configuration) {
    std::fprintf(stderr, "%s\n", loaded.error.c_str());
    std::exit(1);
  }
  return *loaded.configuration;
}

struct Rules {
  Rules() { process.configuration = &configuration; }
  Configuration configuration = ShippedConfiguration();
  GameProcess process;
};

// Walks every floor and a spread of levels so the branch and the powers vary from call to call.
void BM_GetKitchenProperties(benchmark::State& state) {
  Rules rules;
  int32_t floor = 0, level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules.process.GetKitchenProperties(2.0f, floor, level, 1.0f));
    floor = (floor + 1) % 30;
    level = level % 390 + 7;
  }
}
BENCHMARK(BM_GetKitchenProperties);

// One level (the upgrade button) and a run of levels (the panel's "x10" and "max" buttons).
void BM_GetUpgradePrice(benchmark::State& state) {
  Rules rules;
  const auto step = static_cast<int32_t>(state.range(0));
  int32_t level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules.process.GetUpgradePrice(level, step, 20, Location::Kitchen, 12));
    level = level % 390 + 3;
  }
}
BENCHMARK(BM_GetUpgradePrice)->Arg(1)->Arg(10);

void BM_GetMaxUpgradeLevel(benchmark::State& state) {
  Rules rules;
  double cash = 1e3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules.process.GetMaxUpgradeLevel(cash, 20, 40, Location::Kitchen, 12));
    cash = cash < 1e60 ? cash * 3.7 : 1e3;
  }
}
BENCHMARK(BM_GetMaxUpgradeLevel);

}  // namespace
