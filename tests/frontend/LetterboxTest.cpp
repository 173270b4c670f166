// Fitting the canvas into windows of every shape, and taps through that mapping onto the scene's buttons.
#include <gtest/gtest.h>

#include <optional>

#include "engine/GameObject.h"
#include "tests/support/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapTarget.h"
#include "frontend/Letterbox.h"
#include "frontend/SceneInput.h"

namespace {

TEST(LetterboxTest, KeepsTheCanvasShapeAndCentresIt) {
  const struct {
    int width, height;
    PixelRect canvas;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},         // the canvas's own size
      {1080, 1920, {0, 0, 1080, 1920}},     // a HiDPI window: twice the pixels, no bars
      {1080, 960, {270, 0, 540, 960}},      // too wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},      // too tall: bars above and below
      {270, 960, {0, 240, 270, 480}},       // narrow: scaled down to the width
  };
  for (const auto& c : cases) {
    const Letterbox box(c.width, c.height);
    EXPECT_EQ(box.canvas(), c.canvas) << c.width << " x " << c.height;
    EXPECT_TRUE(box.drawable());
  }
}

TEST(LetterboxTest, ATinyOrEmptyWindowIsNotDrawn) {
  for (const auto& [width, height] : {std::pair{0, 0}, {0, 960}, {-5, 100}, {50, 90}})
    EXPECT_FALSE(Letterbox(width, height).drawable()) << width << " x " << height;
  EXPECT_TRUE(Letterbox(54, 96).drawable());
}

TEST(LetterboxTest, PixelsAndCanvasPointsMapBothWays) {
  const Letterbox box(1080, 960);  // bars of 270 pixels on both sides
  EXPECT_EQ(box.ToCanvas({270.0f, 0.0f}), (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(box.ToCanvas({540.0f, 480.0f}), (Vector2{270.0f, 480.0f}));
  EXPECT_LT(box.ToCanvas({100.0f, 480.0f}).x, 0.0f);  // on the left bar: outside the canvas
  EXPECT_EQ(box.ToPixels(Vector2{270.0f, 480.0f}), (Vector2{540.0f, 480.0f}));
  const Letterbox hidpi(1080, 1920);
  EXPECT_EQ(hidpi.ToPixels(CanvasRect{10, 20, 30, 40}), (PixelRect{20, 40, 60, 80}));
}

// Two buttons side by side on a canvas root and a dim over the right one, clicked in a window twice
// as wide as the canvas is at its scale.
class WindowTapTest : public testing::Test {
 protected:
  WindowTapTest() {
    test.Load([this](Scene& scene) {
      left = &AddButton(scene, "Left", {170.0f, -480.0f, 0.0f});
      right = &AddButton(scene, "Right", {370.0f, -480.0f, 0.0f});
      GameObject& dim = scene.CreateObject("Dim");
      RectTransform& rect = dim.AddComponent<RectTransform>();
      rect.sizeDelta = {200.0f, 200.0f};
      dim.localPosition = {370.0f, -480.0f, 0.0f};
      dim.AddComponent<Image>("dim").blocksInput = true;
      dim.SetActive(false);
      this->dim = &dim;
    });
  }
  static Button& AddButton(Scene& scene, const char* name, Vector3 position) {
    GameObject& object = scene.CreateObject(name);
    object.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
    object.localPosition = position;  // a root without a space: canvas units, y up from the top
    return object.AddComponent<Button>();
  }
  // The canvas point under a window pixel, in a 2160 x 1920 window (scale 2, bars of 540 pixels).
  static Vector2 At(float x, float y) { return Letterbox(2160, 1920).ToCanvas({x, y}); }

  TestHost test;
  Button* left = nullptr;
  Button* right = nullptr;
  GameObject* dim = nullptr;
};

TEST_F(WindowTapTest, APixelReachesTheButtonDrawnThere) {
  // The left button spans canvas x 120..220 and y 430..530: pixels 780..980 and 860..1060.
  EXPECT_EQ(HeldButton(test.scene(), At(880, 960)), left);
  EXPECT_EQ(HeldButton(test.scene(), At(1280, 960)), right);
  EXPECT_EQ(HeldButton(test.scene(), At(779, 960)), nullptr);   // just outside
  EXPECT_EQ(HeldButton(test.scene(), At(100, 960)), nullptr);   // on the bar
  EXPECT_EQ(HeldButton(test.scene(), At(880, 1061)), nullptr);  // below
}

TEST_F(WindowTapTest, AReleaseTapsOnlyTheButtonThePressStartedOn) {
  EXPECT_TRUE(ReleaseTaps(test.scene(), At(880, 960), At(960, 1000)));   // moved, still inside
  EXPECT_FALSE(ReleaseTaps(test.scene(), At(880, 960), At(1280, 960)));  // slid onto the other button
  EXPECT_FALSE(ReleaseTaps(test.scene(), At(880, 960), At(880, 1200)));  // slid off
  EXPECT_FALSE(ReleaseTaps(test.scene(), At(100, 960), At(100, 960)));   // nothing there
}

TEST_F(WindowTapTest, ABlockingImageStopsThePressOnTheButtonUnderIt) {
  dim->SetActive(true);
  EXPECT_EQ(HeldButton(test.scene(), At(1280, 960)), nullptr);
  EXPECT_EQ(HeldButton(test.scene(), At(880, 960)), left);
}

TEST_F(WindowTapTest, EscapeTapsTheTopmostActiveCancelButton) {
  // Where Escape taps: the centre of the topmost cancel button, when one is shown.
  const auto cancelPoint = [this]() -> std::optional<Vector2> {
    const Button* button = TopmostCancel(test.scene());
    return button ? std::optional(DrawnRect(button->gameObject()).Centre()) : std::nullopt;
  };
  EXPECT_FALSE(cancelPoint());
  left->cancel = true;
  right->cancel = true;
  EXPECT_EQ(cancelPoint(), (Vector2{370.0f, 480.0f}));  // the later root is on top
  right->gameObject().SetActive(false);
  EXPECT_EQ(cancelPoint(), (Vector2{170.0f, 480.0f}));
  left->interactable = false;
  EXPECT_FALSE(cancelPoint());
}

}  // namespace
