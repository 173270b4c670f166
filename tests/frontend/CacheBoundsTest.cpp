// The front end's caches stay within their bounds: sprite textures past their pixel bound go, those
// drawn longest ago first and never one drawn in the frame; fonts past their count close, and labels
// still render at every size, the closed ones reopened.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/LabelRenderer.h"
#include "frontend/SpriteCache.h"

namespace {

namespace fs = std::filesystem;

class CacheBoundsTest : public testing::Test {
 protected:
  CacheBoundsTest() {
    folder = fs::temp_directory_path() / ("tallorder-caches-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "box.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" width=\"10\" "
                                         "height=\"10\"><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>";
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~CacheBoundsTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    fs::remove_all(folder);
  }
  fs::path folder;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(CacheBoundsTest, SpritesPastTheirPixelBoundGoDrawnLongestAgoFirst) {
  constexpr int64_t bound = 2 * 100 * 102;  // room for any two of the sizes below but the last ten
  SpriteCache sprites(renderer, folder, bound);
  const uint64_t first = sprites.Get("box", 100, 100).id;
  sprites.EndFrame();
  const uint64_t second = sprites.Get("box", 100, 101).id;
  sprites.EndFrame();
  EXPECT_EQ(sprites.textureCount(), 2u);
  EXPECT_EQ(sprites.Get("box", 100, 100).id, first) << "within the bound both are kept";
  sprites.EndFrame();
  sprites.Get("box", 100, 102);
  sprites.EndFrame();
  EXPECT_EQ(sprites.textureCount(), 2u);
  EXPECT_LE(sprites.pixelCount(), bound);
  EXPECT_EQ(sprites.Get("box", 100, 100).id, first) << "drawn two frames ago, it stays";
  EXPECT_NE(sprites.Get("box", 100, 101).id, second) << "drawn longest ago, it went and is made again";

  // All drawn in one frame, none goes, however many pixels they hold; the next frame lets them go.
  for (int height = 100; height < 110; ++height) sprites.Get("box", 100, height);
  sprites.EndFrame();
  EXPECT_EQ(sprites.textureCount(), 10u);
  sprites.Get("box", 100, 100);
  sprites.EndFrame();
  EXPECT_LE(sprites.pixelCount(), bound);
}

TEST_F(CacheBoundsTest, FontsPastTheirCountCloseAndLabelsStillRenderAtEverySize) {
  LabelRenderer labels(renderer, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  LabelLook look;
  look.text = "Level 12";
  look.color = {1.0f, 1.0f, 1.0f, 1.0f};
  float previousHeight = 0.0f;
  for (int round = 0; round < 2; ++round) {
    for (int size = 10; size < 10 + 2 * static_cast<int>(LabelRenderer::maxFonts); ++size) {
      look.pixelSize = size;
      const RenderedLabel label = labels.Render(look);
      ASSERT_FALSE(label.fontMissing);
      ASSERT_FALSE(label.pieces.empty()) << size;
      EXPECT_EQ(label.pixelSize, size);
      if (size > 10) {
        EXPECT_GT(label.height, previousHeight) << "a larger size is taller, round " << round;
      }
      previousHeight = label.height;
      EXPECT_LE(labels.fontCount(), LabelRenderer::maxFonts);
    }
  }
}

}  // namespace
