// The real game scene drawn in memory by three drawers over the same frames: one skipping what lands
// off the canvas, one drawing everything, and one keeping its picture on its surface (as the window
// does) and drawing it again only where the frame changed: a new game, a tower of nine floors scrolled
// through and then left to play, and the overview open over it. Every frame is the same picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/ui/Space.h"
#include "frontend/RetainedCanvas.h"
#include "frontend/SceneDrawer.h"
#include "scenes/Paths.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Canvas {
  Canvas() : surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888)),
             renderer(SDL_CreateSoftwareRenderer(surface)), drawer(renderer, {TALLORDER_CONTENT_DIR "/sprites", font}) {}
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Draw(const Scene& scene, double seconds) {
    if (kept) {
      EXPECT_TRUE(kept->Update(drawer.Record(scene, Letterbox(540, 960), seconds, std::nullopt)));
      kept->Show();
    } else {
      drawer.Draw(scene, Letterbox(540, 960), seconds, std::nullopt);
    }
    SDL_RenderPresent(renderer);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SceneDrawer drawer;
  std::unique_ptr<RetainedCanvas> kept;  // none: the frame is drawn whole
};

bool SamePicture(const Canvas& a, const Canvas& b) {
  return std::memcmp(a.surface->pixels, b.surface->pixels, static_cast<size_t>(a.surface->pitch) * 960) == 0;
}

struct Case {
  const char* name;
  int floors;      // 0: a new game
  bool overview;   // the overview panel open
  // Most of the canvas is kept while nothing scrolls. Not so under the open overview: SDL's software
  // renderer, which these drawers use, cannot cut its blended panel exactly, so it is drawn whole
  // wherever anything under it moves.
  bool keptWhileStill;
};

class GameDrawingTest : public testing::TestWithParam<Case> {};

TEST_P(GameDrawingTest, SkippingWhatIsOffTheCanvasChangesNoPixel) {
  TestHost test;
  if (GetParam().floors > 0) {
    Database state(SavedGame::Shipped());
    for (int floor = 0; floor < GetParam().floors; ++floor) SavedGame::AddFloor(state, 40);
    SavedGame::ManageEverything(state);
    ASSERT_TRUE(SavedGame::Store(test, state));
  }
  SavedGame::Load(test);
  test.StepSeconds(5);
  if (GetParam().overview) {
    ASSERT_TRUE(test.Tap(Paths::overviewButton));
  }
  GameObject* world = test.scene().Find("World");
  ASSERT_NE(world, nullptr);
  Space& space = *world->GetComponent<Space>();

  Canvas skipping;
  Canvas everything;
  everything.drawer.SkipUnseen(false);
  Canvas keeping;
  keeping.kept = std::make_unique<RetainedCanvas>(keeping.renderer, RetainedCanvas::Keep::OnOutput);
  uint64_t skipped = 0;
  int64_t redrawnStill = 0;  // in the frames that do not scroll
  constexpr int frames = 100;
  for (int frame = 0; frame < frames; ++frame) {
    // Down the stack and partly back, then left to play.
    if (frame < 40) space.ScrollBy(static_cast<float>(frame % 20 < 10 ? 3 : -2));
    test.Step();
    skipping.Draw(test.scene(), test.delta);
    everything.Draw(test.scene(), test.delta);
    keeping.Draw(test.scene(), test.delta);
    ASSERT_TRUE(SamePicture(skipping, everything)) << "frame " << frame << " at scroll " << space.scroll;
    ASSERT_TRUE(SamePicture(skipping, keeping)) << "frame " << frame << " at scroll " << space.scroll;
    skipped += everything.drawer.lastDraw().drawn - skipping.drawer.lastDraw().drawn;
    if (frame >= 40) redrawnStill += keeping.kept->redrawnPixels();
  }
  if (GetParam().floors > 3) {
    EXPECT_GT(skipped, 0u) << "the lower floors are off the canvas";
  }
  EXPECT_EQ(skipping.drawer.placeholderCount(), 0u);
  // Only what moves is drawn again: over the frames that do not scroll, well under half the canvas.
  if (GetParam().keptWhileStill) {
    EXPECT_LT(redrawnStill, int64_t{540} * 960 * (frames - 40) / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameDrawingTest,
                         testing::Values(Case{"NewGame", 0, false, true}, Case{"NineFloors", 9, false, true},
                                         Case{"NineFloorsOverview", 9, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
