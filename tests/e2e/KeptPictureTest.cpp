// The kept picture on the window's own renderer (a GPU one on the test's display): the real game scene
// drawn whole into a texture each frame, and the same frames kept in a texture and drawn again only
// where they changed, show the same pixels on the window while the tower scrolls, plays on and the
// overview opens over it. (Drawn straight onto the window rather than into a texture, an edge that
// falls exactly on a row of pixel centres can land one row over: the renderer turns a texture's rows
// upside down, and which side of such an edge a pixel is counted on turns with them.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/ui/Space.h"
#include "frontend/RetainedCanvas.h"
#include "frontend/SceneDrawer.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class KeptPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("Kept picture", 0, 0, 518, 921, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_GetRendererOutputSize(renderer, &width, &height);
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0;
  int height = 0;
};

TEST_F(KeptPictureTest, AFrameKeptAndDrawnWhereItChangedIsTheFrameDrawnWhole) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) GTEST_SKIP() << "no GPU renderer on this display";
  TestHost test;
  Database state(SavedGame::Shipped());
  for (int floor = 0; floor < 9; ++floor) SavedGame::AddFloor(state, 40);
  SavedGame::ManageEverything(state);
  ASSERT_TRUE(SavedGame::Store(test, state));
  SavedGame::Load(test);
  test.StepSeconds(5);
  Space& space = *test.scene().Find("World")->GetComponent<Space>();
  const Letterbox box(width, height);
  SceneDrawer whole(renderer, {TALLORDER_CONTENT_DIR "/sprites", font});
  SceneDrawer kept(renderer, {TALLORDER_CONTENT_DIR "/sprites", font});
  RetainedCanvas canvas(renderer);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  ASSERT_NE(texture, nullptr) << SDL_GetError();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  int64_t redrawn = 0;
  for (int frame = 0; frame < 120; ++frame) {
    if (frame < 40) space.ScrollBy(static_cast<float>(frame % 20 < 10 ? 3 : -2));
    if (frame == 80) {
      ASSERT_TRUE(test.Tap("Canvas/TopBar/OverviewButton"));
    }
    test.Step();
    SDL_SetRenderTarget(renderer, texture);
    whole.Draw(test.scene(), box, test.delta, std::nullopt);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    const std::vector<uint32_t> expected = Pixels();
    ASSERT_TRUE(canvas.Update(kept.Record(test.scene(), box, test.delta, std::nullopt)));
    canvas.Show();
    ASSERT_TRUE(Pixels() == expected) << "frame " << frame;
    if (frame >= 40) redrawn += canvas.redrawnPixels();
  }
  SDL_DestroyTexture(texture);
  EXPECT_LT(redrawn, int64_t{width} * height * 80 / 2) << "most of the picture is kept while nothing scrolls";
}

}  // namespace
