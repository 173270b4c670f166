// The cost of the economy rules a station calls when its level changes or the wallet moves: kitchen
// properties, an upgrade price and the count of affordable levels, under a realistic tuning.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/economy/GameProcess.h"

namespace {

Configuration TuningConfiguration() {
  Configuration c;
  auto& k = c.kitchen;
  k.maxLevel = 800;
  k.maxFloor = 30;
  k.barrierStep = 5;
  k.baseUnlockPrice = 100;
  k.baseCookingTime = 2;
  k.baseWalkingSpeed = 1.5f;
  k.unlockPriceFactor = 1.5f;
  k.upgradePriceFactor = 15;
  k.upgradeBonusFactor = 10;
  k.unlockBarrierFactor = 2;
  k.transporterCapacityFactor = 1.2f;
  k.bonusTransporterLevel = {10, 25, 50, 100, 200, 400};
  auto& e = c.elevator;
  e.maxLevel = 2400;
  e.baseUpgradePrice = 100;
  e.upgradePriceFactor = 10;
  return c;
}

struct Rules {
  Rules() { process.configuration = &configuration; }
  Configuration configuration = TuningConfiguration();
  GameProcess process;
};

// Walks every floor and a spread of levels so the branch and the powers vary from call to call.
void BM_GetKitchenProperties(benchmark::State& state) {
  Rules rules;
  int32_t floor = 0, level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules.process.GetKitchenProperties(2.0f, floor, level, 1.0f));
    floor = (floor + 1) % 30;
    level = level % 800 + 7;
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
    level = level % 700 + 3;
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
