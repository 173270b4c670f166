// Tests of the scroll view: the offset's range as rows come and go, clipping in the hit-test, what
// the wheel, a drag and the Page keys move, and aiming taps at rows scrolled out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/FrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Space.h"
#include "engine/ui/TapTarget.h"
#include "tests/support/TestHost.h"

namespace {

// Builds a small scene per test, a clipped list of buttons over a scrolling world, then scrolls it
// and checks where rows are drawn, which button a point reaches and what moved. Load comes first
// in each test: it fills the pointers the other members read and runs one frame. The tests then
// drive the view directly, through the test host or through a frame input, and read the list's
// offset in canvas units and the world's scroll in world units. Taps on rows come back through the
// list of tapped indices.
constexpr float rowHeight = 40.0f;

// A scrolling world under a fixed canvas root with one panel: a list whose viewport spans canvas
// x 170..370, y 250..350, over rows 40 high stacked from its top edge (five rows: 200 high, so the
// offset runs 0..100). The world's button "World/Floor" lies under the viewport.
class ScrollViewTest : public testing::Test {
 protected:
  // Call it once per test: rows are appended and never cleared, so a second call would mix two
  // scenes. With dim, the panel also gets an input-blocking image; without it the panel is a plain
  // group at the origin.
  void Load(int rowCount, bool dim = false) {
    test.Load([this, rowCount, dim](Scene& scene) {
      GameObject& world = scene.CreateObject("World");
      space = &world.AddComponent<Space>();
      space->pixelsPerUnit = 100.0f;
      // Leaves the world room to move, so a scroll of 0 in a test means the world was held still,
      // not that it had reached its end.
      space->scrollMax = 10.0f;
      GameObject& floor = scene.CreateObject("Floor", &world);
      // Centre at canvas (270, 300) with a size of 540 by 200, so it spans y 200..400 and shows on
      // every side of the viewport.
      floor.localPosition = {2.7f, -3.0f, 0.0f};
      floor.AddComponent<RectTransform>().sizeDelta = {540.0f, 200.0f};
      floor.AddComponent<Button>();

      GameObject& canvas = scene.CreateObject("Canvas");
      canvas.AddComponent<Space>().pixelsPerUnit = 100.0f;
      GameObject& panel = scene.CreateObject("Panel", &canvas);
      if (dim) {
        // Centre (270, 480) with a size of 540 by 960: the dim covers the whole canvas.
        panel.localPosition = {2.7f, -4.8f, 0.0f};
        panel.AddComponent<RectTransform>().sizeDelta = {540.0f, 960.0f};
        Image& image = panel.AddComponent<Image>("dim");
        image.blocksInput = true;
      }
      GameObject& list = scene.CreateObject("List", &panel);
      list.localPosition = {2.7f, -3.0f, 0.0f};
      // Positions are relative to the parent, so the panel's own is taken off: -3.0 + 4.8 = 1.8
      // above the panel's centre keeps the viewport at y 250..350 in both layouts.
      if (dim) list.localPosition = list.localPosition - panel.localPosition;
      list.AddComponent<RectTransform>().sizeDelta = {200.0f, 100.0f};
      GameObject& content = scene.CreateObject("Content", &list);
      content.localPosition = {0.0f, 0.3f, 0.0f};  // the first row's centre 20 below the viewport's top
      for (int i = 0; i < rowCount; ++i) {
        GameObject& row = scene.CreateObject("Row", &content);
        row.localPosition = {0.0f, -rowHeight * static_cast<float>(i) / 100.0f, 0.0f};
        row.AddComponent<RectTransform>().sizeDelta = {200.0f, rowHeight};
        // The index is captured by value because the loop variable is gone by the time a tap
        // arrives.
        row.AddComponent<Button>().AddListener([this, i] { tapped.push_back(i); });
        rows.push_back(&row);
      }
      view = &list.AddComponent<ScrollView>();
      view->SetContent(content);
    });
    test.Step();
  }
  // The rows share one name, so the index in brackets tells the siblings apart.
  static std::string RowPath(int index) { return "Canvas/Panel/List/Content/Row[" + std::to_string(index) + "]"; }
  // Gives "row i" for a list row, the object's name for another button and an empty string for
  // none. Rows are recognised by address, since their names are equal.
  std::string Reached(Vector2 point) {
    const Hit hit = HitTest(test.scene(), point);
    if (!hit.button) return "";
    const GameObject& object = hit.button->gameObject();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == &object) return "row " + std::to_string(i);
    return object.name;
  }

  TestHost test;
  // These point into the scene that Load builds and stay null until then.
  Space* space = nullptr;
  ScrollView* view = nullptr;
  std::vector<GameObject*> rows;
  std::vector<int> tapped;
};

TEST_F(ScrollViewTest, TheOffsetStaysBetweenTheTopAndTheLastRowsBottomAtTheViewportsBottom) {
  Load(5);
  EXPECT_FLOAT_EQ(view->MaxOffset(), 100.0f);
  const struct {
    float to;
    float kept;
  } cases[] = {{-30.0f, 0.0f}, {40.0f, 40.0f}, {100.0f, 100.0f}, {250.0f, 100.0f}};
  for (const auto& c : cases) {
    view->ScrollTo(c.to);
    // The four targets cover below the range, inside it, its end and beyond it.
    EXPECT_NEAR(view->offset(), c.kept, 1e-3f) << c.to;
    EXPECT_NEAR(DrawnRect(*rows[0]).y, 250.0f - c.kept, 1e-3f) << "the rows move up by the offset";
  }
  EXPECT_NEAR(DrawnRect(*rows[4]).y + rowHeight, 350.0f, 1e-3f) << "at the end the last row ends with the viewport";
  // The offset is still 100 from the last case. Three rows are 120 high, so 120 - 100 = 20 is the
  // new end, read after a frame has run.
  rows[4]->SetActive(false);
  rows[3]->SetActive(false);
  test.Step();
  EXPECT_NEAR(view->offset(), 20.0f, 1e-3f) << "two rows fewer: the range shrinks and the offset with it";
}

TEST_F(ScrollViewTest, AListThatFitsDoesNotScroll) {
  Load(2);
  // Two rows are 80 high in a viewport of 100; the range ends at 0, not at -20.
  view->ScrollBy(50.0f);
  EXPECT_FLOAT_EQ(view->MaxOffset(), 0.0f);
  EXPECT_FLOAT_EQ(view->offset(), 0.0f);
}

TEST_F(ScrollViewTest, ShowingTheListAgainStartsItAtTheTop) {
  Load(5);
  view->ScrollTo(80.0f);
  GameObject& panel = *test.scene().Find("Canvas/Panel");
  // Hides the parent rather than the list itself, and reads the offset with no frame in between.
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(view->offset(), 0.0f);
}

TEST_F(ScrollViewTest, OnlyPointsInsideTheViewportReachItsRows) {
  Load(5);
  view->ScrollTo(60.0f);  // row 1 spans y 230..270, half above the viewport; row 4 spans 350..390
  EXPECT_EQ(Reached({270.0f, 260.0f}), "row 1") << "the part of a row inside the viewport";
  EXPECT_EQ(Reached({270.0f, 240.0f}), "Floor") << "the part above it: the world under the panel";
  EXPECT_EQ(Reached({270.0f, 370.0f}), "Floor") << "a row below the viewport is not reached";
  EXPECT_EQ(Reached({270.0f, 345.0f}), "row 3");
  EXPECT_EQ(Reached({160.0f, 300.0f}), "Floor") << "beside the viewport";
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderItAndTheWorldElsewhere) {
  Load(5);
  const struct {
    std::optional<Vector2> at;
    float listOffset;
    float worldScroll;
  } cases[] = {
      {Vector2{270.0f, 300.0f}, 30.0f, 0.0f},  // over the list
      {Vector2{270.0f, 500.0f}, 0.0f, 0.3f},   // over the world
      {std::nullopt, 30.0f, 0.0f},              // a Page key: the topmost list
  };
  for (const auto& c : cases) {
    // Both offsets go back to the top so that each case measures its own movement.
    view->ScrollTo(0.0f);
    space->ScrollTo(0.0f);
    FrameInput input;
    input.seconds = test.delta;
    // The same 30 canvas units move the list by 30 and the world by 30 / 100 = 0.3 units.
    input.scroll = 30.0f;
    input.scrollAt = c.at;
    RunFrame(test.host, input);
    EXPECT_NEAR(view->offset(), c.listOffset, 1e-3f);
    EXPECT_NEAR(space->scroll, c.worldScroll, 1e-5f);
  }
}

TEST_F(ScrollViewTest, APageKeyMovesAListByAtMostItsHeight) {
  Load(12);  // 480 high: the offset runs 0..380
  // No point is given, which stands for a Page key: of the 600 asked for, one viewport height of
  // 100 is used.
  test.Scroll(600.0f);
  EXPECT_NEAR(view->offset(), 100.0f, 1e-3f) << "one viewport, so no row is skipped";
  test.Scroll(-600.0f);
  EXPECT_NEAR(view->offset(), 0.0f, 1e-3f);
  // With a point over the list just the range limits the move, 480 - 100 = 380.
  test.Scroll(600.0f, Vector2{270.0f, 300.0f});
  EXPECT_NEAR(view->offset(), 380.0f, 1e-3f) << "a drag or the wheel moves as far as it goes";
}

TEST_F(ScrollViewTest, AnOpenPanelsDimKeepsTheWorldStill) {
  Load(5, true);
  for (const std::optional<Vector2> at : {std::optional<Vector2>{Vector2{270.0f, 600.0f}}, std::optional<Vector2>{}}) {
    test.Scroll(50.0f, at);
    EXPECT_FLOAT_EQ(space->scroll, 0.0f) << (at ? "the wheel beside the list" : "a Page key");
  }
  // Had the wheel beside the list moved it too, the offset would be 100 here.
  EXPECT_NEAR(view->offset(), 50.0f, 1e-3f) << "the Page key moved the panel's list";
  // Hides the list but leaves the panel and its dim, which must still keep the Page key from the
  // world.
  view->gameObject().SetActive(false);
  test.Scroll(50.0f);
  EXPECT_FLOAT_EQ(space->scroll, 0.0f) << "a panel without a list: nothing moves";
}

TEST_F(ScrollViewTest, ARowScrolledOutIsAimedAtAfterScrollingItsListToIt) {
  Load(8);
  const std::string last = RowPath(7);
  const TapTarget out = AimTap(test.scene(), last);
  EXPECT_FALSE(out.ready());
  EXPECT_TRUE(out.offCanvas) << out.problem;
  EXPECT_NE(out.problem.find("scrolled out of Canvas/Panel/List"), std::string::npos) << out.problem;
  ASSERT_TRUE(ScrollIntoView(test.scene(), last));
  // Row 7 spans y 530..570 unscrolled; bringing its bottom to 350 takes 570 - 350 = 220.
  EXPECT_NEAR(view->offset(), 220.0f, 1e-3f) << "the least scroll that shows the whole row";
  EXPECT_EQ(space->scroll, 0.0f) << "the world stays";
  EXPECT_TRUE(AimTap(test.scene(), last).ready());
  ASSERT_TRUE(test.Tap(RowPath(0))) << "the test host scrolls back up to the first row";
  EXPECT_NEAR(view->offset(), 0.0f, 1e-3f);
  // Exactly one tap was delivered: aiming and scrolling to the last row pressed nothing.
  EXPECT_EQ(tapped, std::vector<int>{0});
}

}  // namespace
