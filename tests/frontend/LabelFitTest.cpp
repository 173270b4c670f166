// Labels in a rectangle fit it: they shrink to their smallest size, then end in an ellipsis, and no
// letter is drawn outside the rectangle, at the normal and at a large interface scale.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/DisplayPreferences.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LabelRenderer.h"
#include "frontend/SceneDrawer.h"
#include "tests/support/TestHost.h"
#include "tests/support/CaseNames.h"

namespace {

namespace fs = std::filesystem;

const fs::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The three UTF-8 bytes of "…", compared byte for byte by EndsWith.
const std::string ellipsis = "\xE2\x80\xA6";
constexpr uint32_t background = 0xFF292E3D;  // the canvas colour, ARGB

bool EndsWith(const std::string& text, const std::string& end) {
  // The size is checked first because the subtraction would wrap round for a text shorter than the
  // ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every byte sequence a whole UTF-8 character.
bool WholeUtf8(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The top bits of the lead byte give the length: 0 is one byte, 110 two, 1110 three, 11110
    // four. Anything else, such as a stray continuation byte, gives 0 and fails. For "è", bytes C3
    // A8, C3 >> 5 is 6, so two bytes are expected and A8 passes as the second; a text cut after C3
    // fails because the character would run past the end.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    at += length;
  }
  return true;
}

class LabelFitTest : public testing::Test {
 protected:
  LabelFitTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    drawer = std::make_unique<SceneDrawer>(renderer, SceneDrawer::Files{fs::temp_directory_path(), font});
  }
  ~LabelFitTest() override {
    // The preference is a static shared by all tests in the process, so the scale a case set must
    // not carry over to the next.
    DisplayPreferences::current = {};
    // The drawer uses the renderer and the renderer draws into the surface, so they go in that
    // order.
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // A white label in a `width` x `height` rectangle whose top-left corner is at (100, 200).
  Text& Label(const std::string& content, float width, float height, bool singleLine) {
    Text* made = nullptr;
    test.Load([&](Scene& scene) {
      GameObject& object = scene.CreateObject("Label");
      object.AddComponent<RectTransform>().sizeDelta = {width, height};
      // The position is the rectangle's centre with y pointing up, hence the negated height. A 200
      // x 40 label gets (200, -220), which puts its top-left corner at (100, 200).
      object.localPosition = {100.0f + width / 2.0f, -(200.0f + height / 2.0f), 0.0f};
      made = &object.AddComponent<Text>(content, 24.0f);
      made->singleLine = singleLine;
    });
    test.Step();
    return *made;
  }
  const SceneDrawer::DrawnLabel& Draw() {
    // The window has the canvas's own size, so one canvas unit is one pixel and DrawnPixels can
    // compare the surface with a canvas rectangle directly. Presenting flushes the queued drawing
    // into the surface before its pixels are read.
    drawer->Draw(test.scene(), Letterbox(540, 960), 0.0, std::nullopt);
    SDL_RenderPresent(renderer);
    EXPECT_EQ(drawer->drawnLabels().size(), 1u);
    return drawer->drawnLabels().front();
  }
  // Pixels drawn (not the canvas colour) inside and outside the rectangle.
  std::pair<int, int> DrawnPixels(const CanvasRect& rect) const {
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) {
        // The pitch is in bytes and a pixel takes four, so pitch / 4 is the step from one row to
        // the next. The test below uses the pixel's centre, so a pixel belongs to the side on
        // which its middle lies.
        if (static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] == background) continue;
        (rect.Contains({x + 0.5f, y + 0.5f}) ? inside : outside) += 1;
      }
    return {inside, outside};
  }
  // What the renderer makes of `text` fitted to `width` x `height` pixels.
  RenderedLabel Render(const std::string& text, int width, int height, bool singleLine) {
    // Goes round the scene and the drawer with a renderer of its own, so a test can look at the
    // lines themselves and nothing is kept from an earlier call.
    LabelRenderer labels(renderer, font);
    LabelLook look;
    look.text = text;
    look.pixelSize = 24;
    look.color = {1, 1, 1, 1};
    look.fitWidth = width;
    look.fitHeight = height;
    // The same smallest size that the cut cases below expect from a label drawn through the scene.
    look.minPixelSize = 14;
    look.singleLine = singleLine;
    return labels.Render(look);
  }

  TestHost test;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneDrawer> drawer;
};

// The last two fields are the outcome at scale 1 only; at the larger scale the test just asks that
// the text shrinks.
struct FitCase {
  const char* name;
  const char* text;
  float width;
  float height;
  bool singleLine;
  bool shrinks;  // drawn smaller than its 24
  bool cut;      // at its smallest and ending in an ellipsis
};

class LabelFitCases : public LabelFitTest, public testing::WithParamInterface<FitCase> {};

TEST_P(LabelFitCases, StaysInsideItsRectangleAtEveryTextSize) {
  const FitCase& c = GetParam();
  for (const float scale : {1.0f, 1.5f}) {
    SCOPED_TRACE(scale);
    // Set before the label is built and drawn, so the whole pass runs at this scale.
    DisplayPreferences::current.uiScale = scale;
    Label(c.text, c.width, c.height, c.singleLine);
    const SceneDrawer::DrawnLabel& drawn = Draw();
    ASSERT_TRUE(drawn.rect.has_value());
    const CanvasRect rect = *drawn.rect;
    // The bounds the drawer reports are checked first, then the pixels themselves, so wrong bounds
    // cannot hide a letter drawn outside.
    EXPECT_GE(drawn.letters.x, rect.x);
    EXPECT_GE(drawn.letters.y, rect.y);
    EXPECT_LE(drawn.letters.x + drawn.letters.width, rect.x + rect.width);
    EXPECT_LE(drawn.letters.y + drawn.letters.height, rect.y + rect.height);
    const auto [inside, outside] = DrawnPixels(rect);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    if (scale == 1.0f) {
      EXPECT_EQ(drawn.pixelSize < 24, c.shrinks);
      EXPECT_EQ(drawn.cut, c.cut);
      if (c.cut) {
        EXPECT_EQ(drawn.pixelSize, 14);
      }
    } else {
      // At scale 1.5 the size of 24 asks for 36 pixels. Every case must end up below that, even
      // "Chef", which keeps its full size at scale 1.
      EXPECT_TRUE(drawn.pixelSize < 36);  // large text shrinks in the same rectangle
    }
  }
}

using CaseNames::PrintTo;

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelFitCases,
    testing::Values(FitCase{"ShortFitsAsItIs", "Chef", 200, 40, true, false, false},
                    FitCase{"LongNameShrinks", "Grand Kitchen Floor", 160, 40, true, true, false},
                    FitCase{"LongerNameIsCut", "The Grand Kitchen Floor Of The Tower", 160, 40, true, true, true},
                    FitCase{"TallWrappedTextShrinks", "Cooks faster while the boost runs out", 200, 60, false, true, false},
                    FitCase{"TooMuchWrappedTextIsCut",
                            "Cooks faster while the boost runs, then rests for a while before the next one", 160, 40, false, true,
                            true}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST_F(LabelFitTest, ACutLineEndsInAnEllipsisOnWholeCharacters) {
  // The accented letters take two bytes each, so a cut that counted bytes could split one and
  // leave a broken character before the ellipsis.
  const RenderedLabel single = Render("Crème brûlée à la française, flambée", 160, 40, true);
  ASSERT_EQ(single.lines.size(), 1u);
  EXPECT_TRUE(single.cut);
  EXPECT_TRUE(EndsWith(single.lines.front(), ellipsis)) << single.lines.front();
  EXPECT_TRUE(WholeUtf8(single.lines.front())) << single.lines.front();
  EXPECT_LE(single.width, 160.0f);

  // Wrapped text too tall even at its smallest: the lines that fit, the last one ending in "…".
  const RenderedLabel wrapped = Render("Crème brûlée, then éclairs, then more crème brûlée for every floor", 160, 40, false);
  // Two lines fit into the 40 pixels. Only the last may carry the ellipsis, as the first runs on
  // into it.
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_TRUE(wrapped.cut);
  EXPECT_TRUE(EndsWith(wrapped.lines.back(), ellipsis)) << wrapped.lines.back();
  EXPECT_FALSE(EndsWith(wrapped.lines.front(), ellipsis)) << wrapped.lines.front();
  EXPECT_LE(wrapped.height, 40.0f);
}

TEST_F(LabelFitTest, ALabelIsRenderedAgainWhenItsRectangleChangesSize) {
  Text& text = Label("Grand Kitchen Floor", 300, 40, true);
  EXPECT_EQ(Draw().pixelSize, 24);
  Draw();
  // Read after two draws of the unchanged label, so the one extra render expected below comes from
  // the new width alone, and trying smaller sizes does not count as further renders.
  const uint64_t renders = drawer->labels().renderCount();
  text.gameObject().GetComponent<RectTransform>()->sizeDelta = {120.0f, 40.0f};
  const SceneDrawer::DrawnLabel& drawn = Draw();
  EXPECT_LT(drawn.pixelSize, 24);
  EXPECT_EQ(drawer->labels().renderCount(), renders + 1);
}

TEST_F(LabelFitTest, ALabelWithoutARectangleIsDrawnAtItsSize) {
  test.Load([](Scene& scene) {
    // The same text that is cut in a rectangle 160 wide. With no rectangle there is nothing to
    // fit, so it keeps its 24 and runs wider than 160.
    Text::AddLabel(scene.CreateObject("Root"), "Label", "The Grand Kitchen Floor Of The Tower", {270.0f, -480.0f, 0.0f}, 24.0f);
  });
  test.Step();
  const SceneDrawer::DrawnLabel& drawn = Draw();
  EXPECT_FALSE(drawn.rect.has_value());
  EXPECT_EQ(drawn.pixelSize, 24);
  EXPECT_FALSE(drawn.cut);
  EXPECT_GT(drawn.letters.width, 160.0f);
}

}  // namespace
