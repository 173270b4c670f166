// Drawing scenes into memory with SDL's software renderer and reading the pixels back: sprites, tints
// and fills, placeholders for missing pictures and fonts, labels and their cache, figure frames, and
// lists clipped to their viewports.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>

#include "engine/DisplayPreferences.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "tests/support/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "frontend/SceneDrawer.h"

namespace {

namespace fs = std::filesystem;

// Builds small scenes, paints them through SceneDrawer onto a 540 x 960 surface in memory and
// checks single pixels, counts of exactly matching pixels, or the drawer's own counters. Load
// builds the scene and steps it once, Draw paints it, and Pixel reads the result, so they run in
// that order. The drawer exists only from the first Draw on, and it lives through the rest of the
// test, which is what lets the tests see caching and errors logged once.
constexpr uint32_t background = 0xFF292E3D;  // the canvas colour, ARGB
constexpr uint32_t red = 0xFFFF0000;
constexpr uint32_t blue = 0xFF0000FF;
// What the drawer paints where a picture is missing.
constexpr uint32_t magenta = 0xFFFF00FF;

// The body is drawn in a 10 x 10 box, so a rectangle 5 wide covers half the picture whatever size
// it is drawn at. The stream is a temporary that closes at the end of its statement, so the file
// is complete when this returns.
void WriteSvg(const fs::path& file, const std::string& body) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" width=\"10\" height=\"10\">"
                      << body << "</svg>";
}

// Owns the scene, the picture folder and the SDL objects of one test. The pictures are written
// before the drawer exists, so a test may still add files of its own before its first Draw.
class SceneDrawerTest : public testing::Test {
 protected:
  SceneDrawerTest() {
    // The process id and the test's name keep test runs that go on side by side out of each
    // other's folders.
    root = fs::temp_directory_path() / ("tallorder-drawer-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    WriteSvg(root / "red.svg", "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>");
    WriteSvg(root / "white.svg", "<rect width=\"10\" height=\"10\" fill=\"#ffffff\"/>");
    // A figure whose two frames differ, each red on its left half and blue on its right.
    WriteSvg(root / "figures/Cook/Run_01_1.svg",
             "<rect width=\"5\" height=\"10\" fill=\"#ff0000\"/><rect x=\"5\" width=\"5\" height=\"10\" fill=\"#0000ff\"/>");
    // White all over, so one pixel tells this frame from the first whichever way the figure is
    // turned.
    WriteSvg(root / "figures/Cook/Run_01_2.svg", "<rect width=\"10\" height=\"10\" fill=\"#ffffff\"/>");
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SceneDrawerTest() override {
    // The drawer works with the renderer and the renderer paints into the surface, so they go in
    // that order: the user first, then what it uses.
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    fs::remove_all(root);
  }

  void Load(const std::function<void(Scene&)>& build) {
    test.Load(build);
    test.Step();
  }
  // Paints one frame. The seconds move the figures' animation on, and held is where the pointer is
  // pressed, if anywhere. The letterbox has the size of the surface, so canvas units and pixels
  // match one to one in the checks.
  void Draw(double seconds = 0.0, std::optional<Vector2> held = std::nullopt,
            const fs::path& font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf") {
    // Made once and kept, so the font given to the first Draw of a test is the one that counts; a
    // different font in a later call changes nothing.
    if (!drawer) drawer = std::make_unique<SceneDrawer>(renderer, SceneDrawer::Files{root, font});
    drawer->Draw(test.scene(), Letterbox(540, 960), seconds, held);
    // SDL may hold drawing commands back in a batch; presenting carries them out, so the surface
    // is up to date when Pixel reads it.
    SDL_RenderPresent(renderer);
  }
  uint32_t Pixel(int x, int y) const {
    // The pitch is the length of a row in bytes and a pixel takes four of them, so dividing by 4
    // turns the row's offset into a pixel index.
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
  // An object on a canvas root with a 100 x 100 rectangle whose top-left corner is at (100, 200).
  static GameObject& Square(Scene& scene, const char* name) {
    GameObject& object = scene.CreateObject(name);
    object.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
    // The position is the centre and y points up, so (150, -250) with half a side of 50 gives x
    // 100..200 and, counted down from the top, y 200..300.
    object.localPosition = {150.0f, -250.0f, 0.0f};
    return object;
  }
  size_t Errors() const {
    size_t count = 0;
    for (const auto& line : test.log.lines) count += line.level == LogLevel::Error;
    return count;
  }

  TestHost test;
  fs::path root;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneDrawer> drawer;
};

TEST_F(SceneDrawerTest, ASpriteFillsItsRectangleAndNothingElse) {
  Load([](Scene& scene) { Square(scene, "Box").AddComponent<Image>("red"); });
  Draw();
  EXPECT_EQ(Pixel(150, 250), red);
  // One pixel inside the corner at (100, 200); the next two checks sit two pixels outside the left
  // and the bottom edge, which leaves room for rounding at the border.
  EXPECT_EQ(Pixel(101, 201), red);
  EXPECT_EQ(Pixel(98, 250), background);
  EXPECT_EQ(Pixel(150, 302), background);
  EXPECT_EQ(drawer->placeholderCount(), 0u);
}

TEST_F(SceneDrawerTest, InactiveObjectsAndDisabledImagesAreNotDrawn) {
  Image* image = nullptr;
  Load([&image](Scene& scene) { image = &Square(scene, "Box").AddComponent<Image>("red"); });
  image->SetEnabled(false);
  Draw();
  EXPECT_EQ(Pixel(150, 250), background);
  // The image is switched on again first, so only the inactive object can be what hides it.
  image->SetEnabled(true);
  image->gameObject().SetActive(false);
  Draw();
  EXPECT_EQ(Pixel(150, 250), background);
}

TEST_F(SceneDrawerTest, TintsFillsAndButtonLooks) {
  Image* image = nullptr;
  Button* button = nullptr;
  Load([&](Scene& scene) {
    GameObject& box = Square(scene, "Box");
    image = &box.AddComponent<Image>("white");
    button = &box.AddComponent<Button>();
  });
  // Tints multiply the picture's colours, and white times a tint is the tint itself, so the pixel
  // shows the tint unmixed.
  image->color = {0.0f, 0.0f, 1.0f, 1.0f};
  Draw();
  EXPECT_EQ(Pixel(150, 250), blue);
  button->pressedTint = {0.0f, 0.0f, 0.0f, 1.0f};
  Draw(0.0, Vector2{150.0f, 250.0f});  // held down
  EXPECT_EQ(Pixel(150, 250), 0xFF000000);
  Draw(0.0, Vector2{20.0f, 20.0f});  // held elsewhere
  EXPECT_EQ(Pixel(150, 250), blue);
  button->interactable = false;
  // An alpha of 0 makes the disabled button vanish, which proves that the tint's alpha is applied
  // as well as its colour.
  button->disabledTint = {1.0f, 1.0f, 1.0f, 0.0f};
  Draw();
  EXPECT_EQ(Pixel(150, 250), background);

  button->interactable = true;
  image->color = {1, 1, 1, 1};
  // Half of the 100 pixels: x 100..150 from the start and x 150..200 from the end. The samples at
  // 120 and 180 lie well inside either half, so swapping the origin must swap them.
  image->SetFillAmount(0.5f);
  Draw();
  EXPECT_EQ(Pixel(120, 250), 0xFFFFFFFF);  // a horizontal fill from the left
  EXPECT_EQ(Pixel(180, 250), background);
  image->fillOrigin = Image::FillOrigin::End;
  Draw();
  EXPECT_EQ(Pixel(120, 250), background);
  EXPECT_EQ(Pixel(180, 250), 0xFFFFFFFF);
  // Vertically the start is the bottom, so half an image covers y 250..300: 280 is filled and 220
  // is not.
  image->fillMethod = Image::FillMethod::Vertical;
  image->fillOrigin = Image::FillOrigin::Start;  // from the bottom
  Draw();
  EXPECT_EQ(Pixel(150, 220), background);
  EXPECT_EQ(Pixel(150, 280), 0xFFFFFFFF);
  image->SetFillAmount(0.0f);
  Draw();
  EXPECT_EQ(Pixel(150, 280), background);
}

TEST_F(SceneDrawerTest, AMissingSpriteIsAPlaceholderLoggedOnceByName) {
  Load([](Scene& scene) {
    Square(scene, "Box").AddComponent<Image>("no_such_picture");
    Square(scene, "Escape").AddComponent<Image>("../red");  // never read from outside the folder
  });
  Draw();
  Draw();
  EXPECT_EQ(Pixel(110, 250), magenta);
  // Placeholders add up over the draws, two pictures in two draws, while the log gets one error
  // for a name however often it is drawn.
  EXPECT_EQ(drawer->placeholderCount(), 4u);
  ASSERT_EQ(Errors(), 2u);
  // The last error belongs to the object created last, so the scene is drawn in the order of
  // creation.
  EXPECT_NE(test.log.lines.back().text.find("../red"), std::string::npos);
  EXPECT_NE(test.log.lines.end()[-2].text.find("no_such_picture.svg"), std::string::npos);
  EXPECT_EQ(drawer->sprites().missing().size(), 2u);
}

TEST_F(SceneDrawerTest, AnUnreadableSvgIsAPlaceholderToo) {
  // The file is there but does not parse, a different way to fail than an absent one, with the
  // same outcome for the player.
  std::ofstream(root / "broken.svg") << "this is not a picture";
  Load([](Scene& scene) { Square(scene, "Box").AddComponent<Image>("broken"); });
  Draw();
  EXPECT_EQ(drawer->placeholderCount(), 1u);
  EXPECT_EQ(Errors(), 1u);
}

TEST_F(SceneDrawerTest, LabelsAreDrawnAndRenderedAgainOnlyWhenTheyChange) {
  Text* text = nullptr;
  Load([&text](Scene& scene) {
    text = &Square(scene, "Label").AddComponent<Text>("<color=#FF0000FF>WWW</color>", 40.0f);
  });
  // Counts pixels that are exactly red. The blended edges of the letters do not match, so the
  // tests ask for a minimum and never for an exact number.
  const auto redPixels = [this] {
    int count = 0;
    for (int y = 200; y < 300; ++y)
      for (int x = 100; x < 200; ++x) count += Pixel(x, y) == red;
    return count;
  };
  Draw();
  EXPECT_GT(redPixels(), 50);
  Draw();
  // The second Draw found the label unchanged and took it from the cache. The count runs on
  // through the test, so a new text makes it 2 and a new colour 3.
  EXPECT_EQ(drawer->labels().renderCount(), 1u);
  text->SetText("WWW");  // the markup's colour is gone: the letters are white now
  Draw();
  EXPECT_EQ(drawer->labels().renderCount(), 2u);
  EXPECT_EQ(redPixels(), 0);
  // The text stays the same here, so the colour has to be part of what the cache compares.
  text->color = {1, 0, 0, 1};
  Draw();
  EXPECT_EQ(drawer->labels().renderCount(), 3u);
  EXPECT_GT(redPixels(), 50);
}

TEST_F(SceneDrawerTest, ALabelOnAButtonSitsOnItsCentre) {
  Load([](Scene& scene) {
    // A full-screen panel and a button laid out from its centre, as the shell's dialogs are.
    GameObject& panel = scene.CreateObject("Panel");
    panel.AddComponent<RectTransform>().FillParent();
    GameObject& button = scene.CreateObject("Button", &panel);
    button.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
    // The panel's centre is (270, 480); 120 to the left and 230 up from there is (150, 250), the
    // middle of the square.
    button.localPosition = {-120.0f, 230.0f, 0.0f};  // the square at (100, 200)
    Text::AddLabel(button, "Label", "<color=#FF0000FF>WW</color>", {}, 40.0f);
  });
  Draw();
  int inside = 0;
  int outside = 0;
  // The whole canvas is searched, so a label placed from the wrong origin is counted outside
  // instead of being missed.
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x)
      if (Pixel(x, y) == red) ++(x >= 100 && x < 200 && y >= 200 && y < 300 ? inside : outside);
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(SceneDrawerTest, AMissingFontDrawsPlaceholdersWithoutCrashing) {
  Load([](Scene& scene) { Square(scene, "Label").AddComponent<Text>("100", 30.0f); });
  Draw(0.0, std::nullopt, root / "no-font.ttf");
  Draw(0.0, std::nullopt, root / "no-font.ttf");
  // One placeholder in either draw, but a single error: the font is reported once, as a missing
  // picture is.
  EXPECT_EQ(drawer->placeholderCount(), 2u);
  ASSERT_EQ(Errors(), 1u);
  EXPECT_NE(test.log.lines.back().text.find("no-font.ttf"), std::string::npos);
}

TEST_F(SceneDrawerTest, FiguresPlayTheirFramesAndMirrorWhenTurnedAround) {
  SkeletonAnimation* figure = nullptr;
  Load([&figure](Scene& scene) {
    GameObject& object = scene.CreateObject("Worker");
    object.localPosition = {270.0f, -500.0f, 0.0f};  // the feet
    figure = &object.AddComponent<SkeletonAnimation>();
    figure->skin = "Cook";
    figure->SetAnimation(0, "Run_01", true);
  });
  // The frame spans x 238..302 and y 404..500.
  Draw();
  // The feet stand at x 270 in the middle of the frame, so 250 falls in its left half and 290 in
  // its right. Mirroring swaps the colours around that line without moving the frame.
  EXPECT_EQ(Pixel(250, 450), red);
  EXPECT_EQ(Pixel(290, 450), blue);
  figure->gameObject().localScale.x = -1.0f;  // turned around
  Draw();
  EXPECT_EQ(Pixel(250, 450), blue);
  EXPECT_EQ(Pixel(290, 450), red);
  Draw(1.0 / SceneDrawer::figureFramesPerSecond);  // the second frame
  EXPECT_EQ(Pixel(250, 450), 0xFFFFFFFF);
  figure->timeScale = 0.5f;
  // The clock stands at one frame and gains a half: 1.5 is still the second frame. The next Draw
  // brings it to 2, which wraps to the first of the two, and the figure is still mirrored, so its
  // left side is blue.
  Draw(1.0 / SceneDrawer::figureFramesPerSecond);  // half a frame at half speed: still the second
  EXPECT_EQ(Pixel(250, 450), 0xFFFFFFFF);
  Draw(1.0 / SceneDrawer::figureFramesPerSecond);  // then round to the first again
  EXPECT_EQ(Pixel(250, 450), blue);
  figure->SetAnimation(0, "Idle_01", true);  // no frames: a placeholder
  Draw();
  EXPECT_EQ(drawer->placeholderCount(), 1u);
}

// The player's display preferences as the drawer applies them: high contrast blackens the canvas,
// frames a button's picture and darkens a dim; the interface scale draws a button (it is tapped
// there too) and its label larger. The defaults come back when the preferences do.
TEST_F(SceneDrawerTest, HighContrastAndTheInterfaceScale) {
  Text* label = nullptr;
  Load([&label](Scene& scene) {
    GameObject& box = Square(scene, "Button");
    box.AddComponent<Image>("red");
    box.AddComponent<Button>();
    GameObject& under = Square(scene, "Under");
    under.AddComponent<Image>("red");
    under.localPosition = {150.0f, -450.0f, 0.0f};  // the square at (100, 400), under the dim
    GameObject& dim = scene.CreateObject("Dim");
    dim.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
    dim.localPosition = {150.0f, -450.0f, 0.0f};  // the square at (100, 400)
    Image& shade = dim.AddComponent<Image>("white");
    shade.color = {0.0f, 0.0f, 0.0f, 0.5f};
    shade.blocksInput = true;
    label = &Square(scene, "Label").AddComponent<Text>("<color=#0000FFFF>WWW</color>", 20.0f);
    label->gameObject().localPosition = {150.0f, -650.0f, 0.0f};  // the square at (100, 600)
  });
  // Searches 50 pixels beyond the label's square on all sides, so that letters that have grown are
  // still counted in full.
  const auto bluePixels = [this] {
    int count = 0;
    for (int y = 550; y < 750; ++y)
      for (int x = 50; x < 250; ++x) count += Pixel(x, y) == blue;
    return count;
  };
  Draw();
  const int normalText = bluePixels();
  // Red under a half transparent black, so its red channel is about half of 255. In high contrast
  // it has to drop by more than 60 from there.
  const uint32_t normalDim = Pixel(150, 450);
  EXPECT_EQ(Pixel(20, 20), background);
  EXPECT_EQ(Pixel(101, 250), red);
  EXPECT_EQ(Pixel(90, 250), background);

  // The preferences are shared by the whole process, so they have to be back at their defaults
  // when the test ends. The checks here are EXPECTs, which let the test run on to the reset after
  // a failure.
  DisplayPreferences::current.highContrast = true;
  Draw();
  EXPECT_EQ(Pixel(20, 20), 0xFF000000) << "a black canvas";
  EXPECT_EQ(Pixel(101, 250), 0xFFFFD900) << "a bright frame round the button's picture";
  EXPECT_EQ(Pixel(150, 250), red) << "inside the frame the picture";
  const auto redOf = [](uint32_t pixel) { return (pixel >> 16) & 0xFF; };
  EXPECT_LT(redOf(Pixel(150, 450)) + 60, redOf(normalDim)) << "the dim hides more of the picture under it";

  DisplayPreferences::current = {};
  DisplayPreferences::current.uiScale = 1.25f;
  Draw();
  EXPECT_EQ(Pixel(90, 250), red) << "the button grows about its centre: 125 wide from x = 87.5";
  // The button also grows upwards: 250 less half of 125 is 187.5, so 190 is now inside it.
  EXPECT_EQ(Pixel(150, 190), red);
  EXPECT_EQ(Pixel(80, 250), background);
  // 1.25 on both axes gives about 1.56 times the area, just over the 1.5 asked for; growth on one
  // axis alone would give 1.25 and fail.
  EXPECT_GT(bluePixels(), normalText * 3 / 2) << "the letters grow on both axes";

  DisplayPreferences::current = {};
  Draw();
  EXPECT_EQ(Pixel(90, 250), background);
  EXPECT_EQ(bluePixels(), normalText);
}

}  // namespace

namespace {

TEST_F(SceneDrawerTest, AGraphDrawsItsAxesAndJoinsItsPointsAcrossItsRectangle) {
  Load([](Scene& scene) {
    Graph& graph = Square(scene, "Graph").AddComponent<Graph>();
    graph.lineColor = {1.0f, 0.0f, 0.0f, 1.0f};
    graph.axisColor = {0.0f, 0.0f, 1.0f, 1.0f};
    graph.lineWidth = 3.0f;
    // From the bottom-left corner (100, 300) up to the top-right one (200, 200), then flat.
    graph.SetPoints({{0.0, 0.0}, {10.0, 4.0}, {20.0, 4.0}});
  });
  Draw();
  EXPECT_EQ(Pixel(100, 230), blue) << "the y axis along the left edge";
  EXPECT_EQ(Pixel(170, 300), blue) << "the x axis along the bottom edge";
  // Halfway along the line from (100, 300) to (150, 200).
  EXPECT_EQ(Pixel(125, 250), red) << "the rising part";
  EXPECT_EQ(Pixel(175, 200), red) << "the flat part along the top";
  EXPECT_EQ(Pixel(175, 250), background) << "under the flat part";
  EXPECT_EQ(Pixel(125, 220), background) << "over the rising part";
  EXPECT_EQ(Pixel(250, 200), background) << "nothing beyond the rectangle";
}

TEST_F(SceneDrawerTest, AListDrawsOnlyInsideItsViewportAndThoseAroundIt) {
  Load([](Scene& scene) {
    GameObject& outer = Square(scene, "Outer");  // x 100..200, y 200..300
    outer.AddComponent<ScrollView>();
    GameObject& inner = scene.CreateObject("Inner", &outer);
    inner.localPosition = {0.0f, -50.0f, 0.0f};  // y 250..350
    inner.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
    inner.AddComponent<ScrollView>();
    GameObject& rows = scene.CreateObject("Rows", &inner);
    rows.AddComponent<RectTransform>().sizeDelta = {540.0f, 960.0f};
    rows.AddComponent<Image>("red");
    GameObject& after = scene.CreateObject("After");  // drawn after the lists, over the whole width
    after.localPosition = {270.0f, -650.0f, 0.0f};
    after.AddComponent<RectTransform>().sizeDelta = {540.0f, 100.0f};
    after.AddComponent<Image>("red");
  });
  Draw();
  EXPECT_EQ(Pixel(150, 275), red) << "inside both viewports";
  EXPECT_EQ(Pixel(150, 225), background) << "inside the outer one only";
  EXPECT_EQ(Pixel(150, 325), background) << "inside the inner one only";
  EXPECT_EQ(Pixel(50, 275), background) << "beside both";
  EXPECT_EQ(Pixel(50, 650), red) << "what follows the lists is drawn whole again";
}

}  // namespace

namespace {

// A scrolling world of two floors a canvas apart, each a plain group holding a picture, a label on a
// point and a figure: the first on the canvas, the second below it until the view scrolls down.
class SkippingTest : public SceneDrawerTest {
 protected:
  void SetUp() override {
    Load([this](Scene& scene) {
      GameObject& world = scene.CreateObject("World");
      space = &world.AddComponent<Space>();
      space->scrollMax = 2000.0f;
      for (int i = 0; i < 2; ++i) {
        GameObject& floor = scene.CreateObject("Floor", &world);
        floor.localPosition = {0.0f, -1000.0f * static_cast<float>(i), 0.0f};
        GameObject& back = scene.CreateObject("Back", &floor);
        back.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
        back.localPosition = {150.0f, -250.0f, 0.0f};  // x 100..200, y 200..300 on its floor
        back.AddComponent<Image>("red");
        GameObject& label = scene.CreateObject("Cash", &floor);
        label.localPosition = {400.0f, -250.0f, 0.0f};
        label.AddComponent<Text>("100", 30.0f);
        GameObject& worker = scene.CreateObject("Worker", &floor);
        worker.localPosition = {270.0f, -500.0f, 0.0f};
        SkeletonAnimation& figure = worker.AddComponent<SkeletonAnimation>();
        figure.skin = "Cook";
        figure.SetAnimation(0, "Run_01", true);
        floors[i] = &floor;
      }
    });
  }
  Space* space = nullptr;
  GameObject* floors[2] = {};
};

TEST_F(SkippingTest, AFloorOffTheCanvasDrawsNothingAndLooksNothingUp) {
  Draw();
  EXPECT_EQ(drawer->lastDraw().drawn, 3u) << "the first floor's picture, label and figure";
  ASSERT_EQ(drawer->drawnLabels().size(), 1u);
  EXPECT_EQ(drawer->drawnLabels()[0].object, &floors[0]->GetChild(1));
  EXPECT_EQ(drawer->labels().size(), 1u) << "the second floor's label is never rendered";
  EXPECT_EQ(Pixel(150, 250), red);
  Draw();
  EXPECT_EQ(drawer->lastDraw().lookups, 0u) << "the components found in the first frame serve the next";
  EXPECT_EQ(drawer->lastDraw().drawn, 3u);

  // The second floor's label changes every frame while off the canvas: it is never rendered.
  Text& offCash = *floors[1]->GetChild(1).GetComponent<Text>();
  for (int i = 0; i < 5; ++i) {
    offCash.SetText(std::to_string(i));
    Draw();
  }
  EXPECT_EQ(drawer->labels().renderCount(), 1u);
}

TEST_F(SkippingTest, AFloorThatScrollsBackInIsDrawnAsItWouldHaveBeen) {
  Draw();
  space->ScrollTo(1000.0f);  // the second floor where the first was
  Draw(0.5 / SceneDrawer::figureFramesPerSecond);
  EXPECT_EQ(drawer->lastDraw().drawn, 3u);
  EXPECT_EQ(Pixel(150, 250), red);
  ASSERT_EQ(drawer->drawnLabels().size(), 1u);
  EXPECT_EQ(drawer->drawnLabels()[0].object, &floors[1]->GetChild(1));
  // Back up: the first floor's figure was skipped but its clock ran, so it shows its second frame now.
  space->ScrollTo(0.0f);
  Draw(0.5 / SceneDrawer::figureFramesPerSecond);
  EXPECT_EQ(Pixel(250, 450), 0xFFFFFFFF);
  EXPECT_EQ(drawer->drawnLabels()[0].object, &floors[0]->GetChild(1));
}

TEST_F(SkippingTest, ComponentsAddedOrEnabledLaterAreDrawn) {
  Draw();
  GameObject& back = floors[0]->GetChild(0);
  back.GetComponent<Image>()->SetEnabled(false);
  Draw();
  EXPECT_EQ(Pixel(150, 250), background);
  EXPECT_EQ(drawer->lastDraw().lookups, 0u) << "enabling is read each frame, not looked up again";
  back.GetComponent<Image>()->SetEnabled(true);
  back.AddComponent<Text>("<color=#0000FFFF>WWW</color>", 40.0f);
  Draw();
  EXPECT_EQ(drawer->lastDraw().lookups, 1u) << "only the object whose components changed";
  EXPECT_EQ(drawer->drawnLabels().size(), 2u);
  int bluePixels = 0;
  for (int y = 200; y < 300; ++y)
    for (int x = 100; x < 200; ++x) bluePixels += Pixel(x, y) == blue;
  EXPECT_GT(bluePixels, 50);
}

// Every frame drawn with and without skipping is the same picture with the same labels on it.
TEST_F(SkippingTest, SkippingChangesNoPixel) {
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* otherRenderer = SDL_CreateSoftwareRenderer(other);
  {
    SceneDrawer everything(otherRenderer, {root, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    everything.SkipUnseen(false);
    for (const float scroll : {0.0f, 500.0f, 1000.0f, 1150.0f, 300.0f, 0.0f}) {
      space->ScrollTo(scroll);
      floors[0]->GetChild(2).localPosition.x += 40.0f;  // the first floor's worker walks
      Draw(0.1);
      everything.Draw(test.scene(), Letterbox(540, 960), 0.1, std::nullopt);
      SDL_RenderPresent(otherRenderer);
      ASSERT_EQ(std::memcmp(surface->pixels, other->pixels, static_cast<size_t>(surface->pitch) * 960), 0) << scroll;
      // The labels reported with skipping are those of the full list (in its order) less some whose
      // letters miss the canvas: every one on it is there.
      const auto& kept = drawer->drawnLabels();
      size_t at = 0;
      for (const auto& label : everything.drawnLabels()) {
        const bool onCanvas = label.letters.y < 960.0f && label.letters.y + label.letters.height > 0.0f;
        if (at < kept.size() && kept[at].object == label.object) {
          EXPECT_EQ(kept[at].letters, label.letters);
          ++at;
        } else {
          EXPECT_FALSE(onCanvas) << label.object->name << " at " << scroll;
        }
      }
      EXPECT_EQ(at, kept.size()) << scroll;
    }
  }
  SDL_DestroyRenderer(otherRenderer);
  SDL_FreeSurface(other);
}

}  // namespace

namespace {

// A picture with no see-through pixel is copied over what lies under it; made see-through by its
// tint it is blended again.
TEST_F(SceneDrawerTest, AnOpaquePictureCoversWhatIsUnderItUnlessItsTintLetsItThrough) {
  Image* top = nullptr;
  Load([&top](Scene& scene) {
    Square(scene, "Under").AddComponent<Image>("white").color = {0.0f, 0.0f, 1.0f, 1.0f};
    top = &Square(scene, "Over").AddComponent<Image>("red");
  });
  Draw();
  EXPECT_EQ(Pixel(150, 250), red);
  top->color.a = 0.5f;
  Draw();
  const uint32_t mixed = Pixel(150, 250);
  EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), 128, 2) << "half the red";
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 128, 2) << "half the blue under it";
  top->color.a = 1.0f;
  Draw();
  EXPECT_EQ(Pixel(150, 250), red);
}

}  // namespace
