// The drawer's cost for one frame of the real game scene, drawn by SDL's software renderer into
// memory: a tower of 1, 9 and 100 managed floors (the view at the top, so most floors are off the
// canvas), and 9 floors with the overview panel open.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "frontend/SceneDrawer.h"
#include "scenes/Paths.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// One drawn frame, kept out of line so that an instruction counter can count it alone:
// valgrind --tool=callgrind --toggle-collect='*MeasuredDraw*' tallorder_bench --benchmark_filter=Draw
[[gnu::noinline]] void MeasuredDraw(SceneDrawer& drawer, const Scene& scene, double seconds) {
  drawer.Draw(scene, Letterbox(540, 960), seconds, std::nullopt);
}

void Draws(benchmark::State& state, int32_t floors, bool overview) {
  TestHost test;
  if (!SavedGame::Store(test, SavedGame::ManagedTower(floors))) {
    state.SkipWithError("store refused");
    return;
  }
  SavedGame::Load(test);
  test.StepSeconds(60);  // every worker, trip and waiter under way
  if (overview && !test.Tap(Paths::overviewButton)) {
    state.SkipWithError("no overview button");
    return;
  }
  test.StepSeconds(1);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SceneDrawer drawer(renderer, {TALLORDER_CONTENT_DIR "/sprites", font});
    MeasuredDraw(drawer, test.scene(), 0.0);  // the first frame rasterises every sprite and label
    for (auto _ : state) {
      test.Step();
      MeasuredDraw(drawer, test.scene(), test.delta);
    }
    // What the caches hold once the frames are drawn, and how much of the tree a frame draws.
    state.counters["sprite_textures"] = static_cast<double>(drawer.sprites().textureCount());
    state.counters["sprite_MiB"] = static_cast<double>(drawer.sprites().pixelCount()) * 4.0 / (1 << 20);
    state.counters["labels"] = static_cast<double>(drawer.labels().size());
    state.counters["objects"] = static_cast<double>(drawer.lastDraw().objects);
    state.counters["drawn"] = static_cast<double>(drawer.lastDraw().drawn);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void DrawTower(benchmark::State& state) { Draws(state, static_cast<int32_t>(state.range(0)), false); }
BENCHMARK(DrawTower)->Arg(1)->Arg(9)->Arg(100);
// A fixed number of frames, so that instruction counts of two builds compare.
BENCHMARK(DrawTower)->Name("DrawTowerFixed")->Arg(9)->Arg(100)->Iterations(120);

void DrawOverview(benchmark::State& state) { Draws(state, 9, true); }
BENCHMARK(DrawOverview);

}  // namespace
