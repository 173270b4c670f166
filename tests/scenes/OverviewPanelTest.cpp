// The overview played through its buttons: one row per station in order, the kitchens' total,
// activating every ready manager at once, rows rebuilt at each opening, and a tower taller than the
// panel scrolled through its list.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Space.h"
#include "engine/ui/TapTarget.h"
#include "game/data/GameUtilities.h"
#include "game/production/ManagerController.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

// The list carries the ScrollView, and its Content child holds the rows, so rows are counted on
// content and scrolling is read from list.
const std::string list = Paths::overview / "List";
const std::string content = Paths::overview / "List/Content";

class OverviewPanelTest : public GameSceneTest {
 protected:
  // Row 0 is the elevator, row 1 the restaurant, and floor i, counted from 0, is row i + 2.
  std::string Row(int index, const char* path) {
    return std::string(content) + "/OverviewItem[" + std::to_string(index) + "]/" + path;
  }
  ScrollView& List() { return *test.scene().Find(list)->GetComponent<ScrollView>(); }
  // The tower's own scroll, kept apart from the list's offset, so a test can tell which of the two
  // a wheel turn moved.
  float TowerScroll() { return test.scene().Find("World")->GetComponent<Space>()->scroll; }
  // Nine floors, the last one and the restaurant managed: eleven rows, more than the panel shows.
  void StartNineFloors() {
    for (int i = 0; i < 9; ++i) AddFloor(i + 1);
    // Floor index 8 is the ninth floor, which makes it row 10. It is assigned before the
    // restaurant, so its manager is profile[0], and the scrolling test relies on that.
    AssignManager(Location::Kitchen, 8);
    AssignManager(Location::Restaurant);
    Start();
    ASSERT_TRUE(test.Tap(Paths::overviewButton));
  }
  // The sprite is the only sign of whether a manager is ready, since the button still takes taps
  // while it shows the disabled picture.
  std::string ActivateAllLook() {
    return test.scene().Find(Paths::overview / "ActivateAll")->GetComponent<Image>()->sprite;
  }
};

TEST_F(OverviewPanelTest, OneRowPerStationTheElevatorFirstAndTheKitchensTotal) {
  // The levels are out of order on purpose: rows sorted by level would fail the titles below,
  // which follow the order the floors were added.
  AddFloor(3);
  AddFloor(1);
  AddFloor(7);
  AssignManager(Location::Kitchen, 1);
  Start();
  ASSERT_TRUE(test.Tap(Paths::overviewButton));
  const char* titles[] = {"Elevator Lv. 1", "Restaurant Lv. 1", "Kitchen Lv. 3", "Kitchen Lv. 1", "Kitchen Lv. 7"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(test.Label(Row(i, "Title")), titles[i]) << i;
  EXPECT_EQ(test.scene().Find(content)->childCount(), 5u);
  for (const int empty : {0, 1, 2, 4}) {
    EXPECT_TRUE(test.Shown(Row(empty, "UnassignLayout"))) << empty;
    EXPECT_FALSE(test.Shown(Row(empty, "AssignLayout"))) << empty;
  }
  EXPECT_TRUE(test.Shown(Row(3, "AssignLayout")));
  EXPECT_EQ(test.Label(Row(3, "AssignLayout/Performance")),
            GameUtilities::Currencies::Convert(Floor(1).kitchenProperties.totalExtraction) + "/s");
  // The total covers all three kitchens, including the two without a manager, whose rows show no
  // performance.
  const double total = Floor(0).kitchenProperties.totalExtraction + Floor(1).kitchenProperties.totalExtraction +
                       Floor(2).kitchenProperties.totalExtraction;
  EXPECT_EQ(test.Label(Paths::overview / "TotalExtraction"), GameUtilities::Currencies::Convert(total) + "/s");
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButton");

  ASSERT_TRUE(test.Tap(Paths::overview / PanelParts::frameClose));
  test.Step();
  EXPECT_EQ(test.scene().Find(content)->childCount(), 0u) << "the rows are gone with the panel";
}

TEST_F(OverviewPanelTest, ActivateAllStartsOnlyTheReadyManagers) {
  AddFloor();
  AssignManager(Location::Kitchen, 0);
  AssignManager(Location::Elevator);
  // back() is the elevator's profile, because it was assigned last; in the running game it is
  // profile[1].
  saved.Current().profile.back()->state = ManagerState::Boosting;
  saved.Current().profile.back()->remainingTime = 10;
  Start();
  ManagerProfile& kitchen = *Live().Current().profile[0];
  ManagerProfile& elevator = *Live().Current().profile[1];
  // Read after the start instead of assuming the saved 10, so time counted while starting does not
  // matter. A manager started again would have its remaining time reset.
  const int32_t elevatorLeft = elevator.remainingTime;
  ASSERT_TRUE(test.Tap(Paths::overviewButton));
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButton") << "one manager is ready";
  ASSERT_TRUE(test.Tap(Paths::overview / "ActivateAll"));
  EXPECT_EQ(kitchen.state, ManagerState::Boosting);
  EXPECT_EQ(elevator.state, ManagerState::Boosting);
  EXPECT_EQ(elevator.remainingTime, elevatorLeft) << "a boosting manager is not started again";
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButtonDisabled");
}

TEST_F(OverviewPanelTest, WithoutManagersEveryRowIsIdleAndNothingCanBeActivated) {
  AddFloor();
  Start();
  ASSERT_TRUE(test.Tap(Paths::overviewButton));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(test.Shown(Row(i, "UnassignLayout"))) << i;
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButtonDisabled");
  // The tap itself succeeds under the disabled look; with no managers there is simply nothing to
  // start.
  ASSERT_TRUE(test.Tap(Paths::overview / "ActivateAll"));
}

TEST_F(OverviewPanelTest, NineFloorsScrollUnderThePanelsHeaderAndTheLastRowCanBeTapped) {
  StartNineFloors();
  const std::string lastBoost = Row(10, "AssignLayout/Activate");
  const CanvasRect viewport = List().Viewport();
  const CanvasRect panel = DrawnRect(*test.scene().Find(Paths::overview / "Panel"));
  // Canvas y grows downwards, so a larger y lies lower on the panel.
  EXPECT_GE(viewport.y, DrawnRect(*test.scene().Find(Paths::overview / "ActivateAll")).y + 50.0f)
      << "the rows start under the totals";
  EXPECT_LE(viewport.y + viewport.height, panel.y + panel.height) << "and end on the panel";
  EXPECT_GT(List().MaxOffset(), 0.0f) << "eleven rows are more than the panel shows";
  // AimTap only reports whether the button can be hit where it stands, while the Tap below first
  // scrolls the row into view.
  EXPECT_FALSE(AimTap(test.scene(), lastBoost).ready()) << "the last row is below the viewport";

  ASSERT_TRUE(test.Tap(lastBoost));
  EXPECT_EQ(Live().Current().profile[0]->state, ManagerState::Boosting);
  EXPECT_FLOAT_EQ(List().offset(), List().MaxOffset()) << "the tap scrolled the list to its end";
  // Now the restaurant's row stands above the viewport: a tap at its point misses its button.
  const Vector2 hidden = DrawnRect(*test.scene().Find(Row(1, "AssignLayout/Activate"))).Centre();
  // Both bounds are needed: the point must be above the viewport yet still on the canvas, or the
  // miss would prove nothing about the rows being cut off there.
  ASSERT_LT(hidden.y, viewport.y);
  ASSERT_GT(hidden.y, 0.0f) << "on the canvas";
  // HitTest takes the bare point; Tap would scroll the row back into view and hit the button.
  EXPECT_EQ(HitTest(test.scene(), hidden).button, nullptr);
}

TEST_F(OverviewPanelTest, TheWheelAndThePageKeysScrollTheListAndNeverTheTowerBehindIt) {
  StartNineFloors();
  const float tower = TowerScroll();
  const Vector2 overList = List().Viewport().Centre();
  const Vector2 besideList{5.0f, overList.y};
  const struct {
    const char* how;
    // Empty for the page key, which has no pointer position.
    std::optional<Vector2> at;
    bool listMoves;
  } cases[] = {{"the wheel over the list", overList, true},
               {"the wheel beside the panel", besideList, false},
               {"Page Down", std::nullopt, true}};
  for (const auto& c : cases) {
    // Back to the top before each case, so an offset above zero can only come from that case's own
    // scroll.
    List().ScrollTo(0.0f);
    test.Scroll(120.0f, c.at);
    test.Step();
    EXPECT_EQ(List().offset() > 0.0f, c.listMoves) << c.how;
    EXPECT_FLOAT_EQ(TowerScroll(), tower) << c.how;
  }
  // Far more than the list can move, which shows that the offset stops at 0 and does not go
  // negative.
  test.Scroll(-5000.0f, overList);
  EXPECT_FLOAT_EQ(List().offset(), 0.0f) << "back at the top";
  ASSERT_TRUE(test.Tap(Paths::overview / PanelParts::frameClose));
  // The same turn at the same point now reaches the tower, which shows that the unchanged tower
  // above was held by the open panel and not merely unable to scroll.
  test.Scroll(120.0f, overList);
  EXPECT_GT(TowerScroll(), tower) << "with the panel closed the wheel moves the tower";
}

}  // namespace
