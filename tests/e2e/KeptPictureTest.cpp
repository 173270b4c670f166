// The kept picture on a real window's renderers. On a GPU renderer (where the test's display has
// one): the real game scene drawn whole into a texture each frame, and the same frames kept in a
// texture and drawn again only where they changed, show the same pixels on the window while the tower
// scrolls, plays on and the overview opens over it. (Drawn straight onto the window rather than into a
// texture, an edge that falls exactly on a row of pixel centres can land one row over: the renderer
// turns a texture's rows upside down, and which side of such an edge a pixel is counted on turns with
// them.) On the window's own surface, as the game's window draws: the same frames kept there are the
// frames drawn whole onto a surface of the window's pixel format, letterbox bars included. (At this
// scaled size the software renderer cannot cut a stretched picture exactly, so most of the canvas is
// drawn again when anything under it changes; the drawing tests bound what is kept at the canvas's
// own size.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/ui/Space.h"
#include "frontend/RetainedCanvas.h"
#include "frontend/SceneDrawer.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// SDL's D-Bus connection and the GL driver keep allocations to the end of the process, which
// LeakSanitizer would report as the test's: what SDL allocates while the window and a software
// renderer are made, and what is allocated while a GPU renderer lives (its driver allocates as it
// draws), is not counted. The drawer's own allocations are checked by the frontend tests.
#if defined(__SANITIZE_ADDRESS__)
using LibraryAllocations = __lsan::ScopedDisabler;
#else
struct LibraryAllocations {
  LibraryAllocations() {}  // user-provided, so a scope holding one reads as used
};
#endif

constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class KeptPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    const LibraryAllocations uncounted;
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("Kept picture", 0, 0, 518, 921, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void Open(Uint32 flags) {
    const LibraryAllocations uncounted;
    if (flags & SDL_RENDERER_ACCELERATED) gpuDriver.emplace();
    renderer = SDL_CreateRenderer(window, -1, flags);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_GetRendererOutputSize(renderer, &width, &height);
  }
  // Nine managed floors, played for five seconds.
  static void LoadTower(TestHost& test) {
    Database state(SavedGame::Shipped());
    for (int floor = 0; floor < 9; ++floor) SavedGame::AddFloor(state, 40);
    SavedGame::ManageEverything(state);
    ASSERT_TRUE(SavedGame::Store(test, state));
    SavedGame::Load(test);
    test.StepSeconds(5);
  }
  // Scrolls down and partly back for 40 frames, opens the overview at frame 80.
  static void Play(TestHost& test, int frame) {
    if (frame < 40) test.scene().Find("World")->GetComponent<Space>()->ScrollBy(static_cast<float>(frame % 20 < 10 ? 3 : -2));
    if (frame == 80) {
      ASSERT_TRUE(test.Tap("Canvas/TopBar/OverviewButton"));
    }
    test.Step();
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    gpuDriver.reset();
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::optional<LibraryAllocations> gpuDriver;
  int width = 0;
  int height = 0;
};

TEST_F(KeptPictureTest, AFrameKeptAndDrawnWhereItChangedIsTheFrameDrawnWhole) {
  ASSERT_NO_FATAL_FAILURE(Open(SDL_RENDERER_ACCELERATED));
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) GTEST_SKIP() << "no GPU renderer on this display";
  TestHost test;
  ASSERT_NO_FATAL_FAILURE(LoadTower(test));
  const Letterbox box(width, height);
  SceneDrawer whole(renderer, {TALLORDER_CONTENT_DIR "/sprites", font});
  SceneDrawer kept(renderer, {TALLORDER_CONTENT_DIR "/sprites", font});
  RetainedCanvas canvas(renderer);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  ASSERT_NE(texture, nullptr) << SDL_GetError();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  int64_t redrawn = 0;
  for (int frame = 0; frame < 120; ++frame) {
    ASSERT_NO_FATAL_FAILURE(Play(test, frame));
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

TEST_F(KeptPictureTest, AFrameKeptOnTheWindowsSurfaceIsTheFrameDrawnWhole) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ASSERT_NO_FATAL_FAILURE(Open(SDL_RENDERER_SOFTWARE));
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  ASSERT_NE(shown, nullptr) << SDL_GetError();
  ASSERT_EQ(shown->w, width);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, shown->format->format);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  SDL_Renderer* wholeRenderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(wholeRenderer, nullptr) << SDL_GetError();
  TestHost test;
  ASSERT_NO_FATAL_FAILURE(LoadTower(test));
  const Letterbox box(width, height);
  SceneDrawer whole(wholeRenderer, {TALLORDER_CONTENT_DIR "/sprites", font});
  SceneDrawer kept(renderer, {TALLORDER_CONTENT_DIR "/sprites", font});
  RetainedCanvas canvas(renderer, RetainedCanvas::Keep::OnOutput);
  for (int frame = 0; frame < 120; ++frame) {
    ASSERT_NO_FATAL_FAILURE(Play(test, frame));
    whole.Draw(test.scene(), box, test.delta, std::nullopt);
    SDL_RenderFlush(wholeRenderer);
    ASSERT_TRUE(canvas.Update(kept.Record(test.scene(), box, test.delta, std::nullopt)));
    SDL_RenderFlush(renderer);
    bool same = true;
    for (int row = 0; row < height && same; ++row)
      same = std::memcmp(static_cast<const uint8_t*>(shown->pixels) + ptrdiff_t{row} * shown->pitch,
                         static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{row} * surface->pitch,
                         static_cast<size_t>(width) * 4) == 0;
    ASSERT_TRUE(same) << "frame " << frame;
  }
  SDL_DestroyRenderer(wholeRenderer);
  SDL_FreeSurface(surface);
}

}  // namespace
