// The real game scene drawn in memory by two drawers over the same frames, one skipping what lands
// off the canvas and one drawing everything: a new game, a tower of nine floors scrolled through, and
// the overview open over it. Every frame is the same picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/ui/Space.h"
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
    drawer.Draw(scene, Letterbox(540, 960), seconds, std::nullopt);
    SDL_RenderPresent(renderer);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SceneDrawer drawer;
};

bool SamePicture(const Canvas& a, const Canvas& b) {
  return std::memcmp(a.surface->pixels, b.surface->pixels, static_cast<size_t>(a.surface->pitch) * 960) == 0;
}

struct Case {
  const char* name;
  int floors;      // 0: a new game
  bool overview;   // the overview panel open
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
  uint64_t skipped = 0;
  for (int frame = 0; frame < 40; ++frame) {
    space.ScrollBy(static_cast<float>(frame % 20 < 10 ? 3 : -2));  // down the stack and partly back
    test.Step();
    skipping.Draw(test.scene(), test.delta);
    everything.Draw(test.scene(), test.delta);
    ASSERT_TRUE(SamePicture(skipping, everything)) << "frame " << frame << " at scroll " << space.scroll;
    skipped += everything.drawer.lastDraw().drawn - skipping.drawer.lastDraw().drawn;
  }
  if (GetParam().floors > 3) {
    EXPECT_GT(skipped, 0u) << "the lower floors are off the canvas";
  }
  EXPECT_EQ(skipping.drawer.placeholderCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameDrawingTest,
                         testing::Values(Case{"NewGame", 0, false}, Case{"NineFloors", 9, false},
                                         Case{"NineFloorsOverview", 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
