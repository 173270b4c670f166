// The headless start: from an empty store, the loading scene's two-second bar at 60 frames per second
// until the game scene has run its first frame, as `tallorder --headless` begins. The first start of
// the process also makes what a process makes once (the shared statics); the counter first_start_ms
// shows it apart from the average.
#include <benchmark/benchmark.h>

#include <chrono>

#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/Scenes.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

// False when the game scene did not come within ten simulated seconds.
bool StartGame() {
  const ShellSettings shell;
  TestHost test;
  RegisterScenes(test.host, SavedGame::Shipped(), test.store(), shell);
  test.host.LoadScene(loadingSceneName);
  for (int frames = 0; test.scene().name() != gameSceneName; ++frames) {
    if (frames == 600) return false;
    test.Step();
  }
  test.Step();  // the game scene's first frame: every Start has run
  return true;
}

void HeadlessStart(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  static double firstStart = -1.0;  // milliseconds of the process's first start
  if (firstStart < 0) {
    const Clock::time_point begin = Clock::now();
    const bool started = StartGame();
    firstStart = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    if (!started) {
      state.SkipWithError("the game scene did not come in ten seconds");
      return;
    }
  }
  for (auto _ : state)
    if (!StartGame()) {
      state.SkipWithError("the game scene did not come in ten seconds");
      return;
    }
  state.counters["first_start_ms"] = firstStart;
}
BENCHMARK(HeadlessStart)->Unit(benchmark::kMillisecond);

}  // namespace
