// A kept picture is drawn again only where a frame's calls differ from the last frame's, and it is then
// the picture the frame draws whole: a frame like the last draws nothing, a moved rectangle redraws
// its old and new places only, two rectangles drawn in the other order are redrawn where they overlap;
// alike whether the picture is kept in a texture or on the output itself.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/DrawList.h"
#include "frontend/RetainedCanvas.h"

namespace {

constexpr int size = 100;
constexpr SDL_Color red{255, 0, 0, 255};
constexpr SDL_Color blue{0, 0, 255, 160};  // see-through: what lies under it shows

struct Square {
  float x;
  float y;
  SDL_Color color;
};

class RetainedCanvasTest : public testing::TestWithParam<RetainedCanvas::Keep> {
 protected:
  RetainedCanvasTest()
      : kept(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)),
        whole(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)),
        keptRenderer(SDL_CreateSoftwareRenderer(kept)),
        wholeRenderer(SDL_CreateSoftwareRenderer(whole)),
        canvas(keptRenderer, GetParam()) {}
  ~RetainedCanvasTest() override {
    SDL_DestroyRenderer(keptRenderer);
    SDL_DestroyRenderer(wholeRenderer);
    SDL_FreeSurface(kept);
    SDL_FreeSurface(whole);
  }
  // Draws 20 x 20 squares in order, kept and whole; whether the two pictures are the same.
  bool Draw(const std::vector<Square>& squares) {
    DrawList frame;
    frame.Begin(size, size, {40, 46, 61, 255}, {0.0f, 0.0f, size, size});
    for (const Square& square : squares) frame.Fill({square.x, square.y, 20.0f, 20.0f}, square.color);
    frame.Play(wholeRenderer);
    SDL_RenderPresent(wholeRenderer);
    EXPECT_TRUE(canvas.Update(frame));
    canvas.Show();
    SDL_RenderPresent(keptRenderer);
    return std::memcmp(kept->pixels, whole->pixels, static_cast<size_t>(kept->pitch) * size) == 0;
  }

  SDL_Surface* kept;
  SDL_Surface* whole;
  SDL_Renderer* keptRenderer;
  SDL_Renderer* wholeRenderer;
  RetainedCanvas canvas;
};

TEST_P(RetainedCanvasTest, AFrameLikeTheLastDrawsNothing) {
  ASSERT_TRUE(Draw({{10, 10, red}, {20, 20, blue}}));
  EXPECT_EQ(canvas.redrawnPixels(), size * size) << "the first frame is drawn whole";
  ASSERT_TRUE(Draw({{10, 10, red}, {20, 20, blue}}));
  EXPECT_FALSE(canvas.changed());
  EXPECT_EQ(canvas.redrawnPixels(), 0);
}

TEST_P(RetainedCanvasTest, AMovedSquareRedrawsItsOldAndNewPlacesOnly) {
  ASSERT_TRUE(Draw({{10, 10, red}, {20, 20, blue}, {70, 70, red}}));
  ASSERT_TRUE(Draw({{10, 10, red}, {25.5f, 20, blue}, {70, 70, red}}));
  EXPECT_TRUE(canvas.changed());
  // The old and new places, 20 x 20 each, with a pixel round them and the fraction: within 28 x 24.
  EXPECT_GT(canvas.redrawnPixels(), 20 * 20);
  EXPECT_LE(canvas.redrawnPixels(), 28 * 24);
  ASSERT_TRUE(Draw({{10, 10, red}, {25.5f, 20, blue}, {70, 70, red}}));
  EXPECT_FALSE(canvas.changed());
}

TEST_P(RetainedCanvasTest, SquaresDrawnInTheOtherOrderAreRedrawnAndComeOutAsDrawnWhole) {
  ASSERT_TRUE(Draw({{10, 10, red}, {20, 20, blue}, {70, 70, red}}));
  ASSERT_TRUE(Draw({{20, 20, blue}, {10, 10, red}, {70, 70, red}}));
  EXPECT_TRUE(canvas.changed());
  EXPECT_LT(canvas.redrawnPixels(), size * size / 2) << "the far square is kept";
}

TEST_P(RetainedCanvasTest, SquaresComingAndGoingInManyPlacesComeOutAsDrawnWhole) {
  std::vector<Square> squares;
  for (int frame = 0; frame < 30; ++frame) {
    if (frame % 3 == 0 && !squares.empty()) squares.erase(squares.begin() + frame % static_cast<int>(squares.size()));
    squares.push_back({static_cast<float>((frame * 37) % 80), static_cast<float>((frame * 53) % 80),
                       frame % 2 ? red : blue});
    ASSERT_TRUE(Draw(squares)) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Kept, RetainedCanvasTest,
                         testing::Values(RetainedCanvas::Keep::InTexture, RetainedCanvas::Keep::OnOutput),
                         [](const auto& info) {
                           return std::string(info.param == RetainedCanvas::Keep::InTexture ? "InTexture" : "OnOutput");
                         });

}  // namespace
