// The cost of a frame of bot play: the bot looks at the scene, its taps go through the hit-test,
// the frame runs. At 1, 10, 30 and 100 managed floors, so that a tower that grows shows whether the
// simulated seconds per machine second fall with it.
#include <benchmark/benchmark.h>

#include "app/Bot.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

// One frame: the bot's taps of the last frame reach their buttons, then the frame runs.
void BotFrame(TestHost& test, Bot& bot, double& seconds) {
  for (const Vector2 tap : bot.Play(test.scene(), seconds))
    if (Button* button = HitTest(test.scene(), tap).button) button->Click();
  test.Step();
  seconds += test.delta;
}

// A measured frame, kept out of line so that an instruction counter can count it alone (see BotMinute).
[[gnu::noinline]] void MeasuredBotFrame(TestHost& test, Bot& bot, double& seconds) { BotFrame(test, bot, seconds); }

void BotPlay(benchmark::State& state) {
  TestHost test;
  if (!SavedGame::Store(test, SavedGame::ManagedTower(static_cast<int32_t>(state.range(0))))) {
    state.SkipWithError("store refused");
    return;
  }
  SavedGame::Load(test);
  test.placeWalkers = false;  // as in the headless runner: the bot reads no walker's position
  Bot bot;
  double seconds = 0.0;
  for (int frame = 0; frame < 600; ++frame) BotFrame(test, bot, seconds);  // past the opening panels
  for (auto _ : state) MeasuredBotFrame(test, bot, seconds);
  state.counters["simulated_per_second"] =
      benchmark::Counter(test.delta * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BotPlay)->Arg(1)->Arg(10)->Arg(30)->Arg(100);
// Exactly one simulated minute, a fixed amount of work whose instructions compare between builds:
// valgrind --tool=callgrind --toggle-collect='*MeasuredBotFrame*' tallorder_bench --benchmark_filter=BotMinute/100
BENCHMARK(BotPlay)->Name("BotMinute")->Arg(1)->Arg(30)->Arg(100)->Iterations(3600);

}  // namespace
