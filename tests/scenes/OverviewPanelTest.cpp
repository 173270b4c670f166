// The overview played through its buttons: one row per station in order, the kitchens' total,
// activating every ready manager at once, and rows rebuilt at each opening.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/GameUtilities.h"
#include "game/production/ManagerController.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

constexpr const char* content = "Canvas/OverviewPopup/Popup/List/Content";

class OverviewPanelTest : public GameSceneTest {
 protected:
  std::string Row(int index, const char* path) {
    return std::string(content) + "/OverviewItem[" + std::to_string(index) + "]/" + path;
  }
  bool Shown(const std::string& path) {
    const GameObject* object = test.scene().Find(path);
    return object && object->activeInHierarchy();
  }
  std::string ActivateAllLook() {
    return test.scene().Find("Canvas/OverviewPopup/Popup/ActivateAll")->GetComponent<Image>()->sprite;
  }
};

TEST_F(OverviewPanelTest, OneRowPerStationTheElevatorFirstAndTheKitchensTotal) {
  AddFloor(3);
  AddFloor(1);
  AddFloor(7);
  AssignManager(Location::Kitchen, 1);
  Start();
  ASSERT_TRUE(test.Tap("Canvas/TopBar/OverviewButton"));
  const char* titles[] = {"Elevator Lv. 1", "Restaurant Lv. 1", "Kitchen Lv. 3", "Kitchen Lv. 1", "Kitchen Lv. 7"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(test.Label(Row(i, "Title")), titles[i]) << i;
  EXPECT_EQ(test.scene().Find(content)->childCount(), 5u);
  for (const int empty : {0, 1, 2, 4}) {
    EXPECT_TRUE(Shown(Row(empty, "UnassignLayout"))) << empty;
    EXPECT_FALSE(Shown(Row(empty, "AssignLayout"))) << empty;
  }
  EXPECT_TRUE(Shown(Row(3, "AssignLayout")));
  EXPECT_EQ(test.Label(Row(3, "AssignLayout/Performance")),
            GameUtilities::Currencies::Convert(Floor(1).kitchenProperties.totalExtraction) + "/s");
  const double total = Floor(0).kitchenProperties.totalExtraction + Floor(1).kitchenProperties.totalExtraction +
                       Floor(2).kitchenProperties.totalExtraction;
  EXPECT_EQ(test.Label("Canvas/OverviewPopup/Popup/TotalExtraction"), GameUtilities::Currencies::Convert(total) + "/s");
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButton");

  ASSERT_TRUE(test.Tap("Canvas/OverviewPopup/Popup/Close"));
  test.Step();
  EXPECT_EQ(test.scene().Find(content)->childCount(), 0u) << "the rows are gone with the panel";
}

TEST_F(OverviewPanelTest, ActivateAllStartsOnlyTheReadyManagers) {
  AddFloor();
  AssignManager(Location::Kitchen, 0);
  AssignManager(Location::Elevator);
  saved.Current().profile.back()->state = ManagerState::Boosting;
  saved.Current().profile.back()->remainingTime = 10;
  Start();
  ManagerProfile& kitchen = *Live().Current().profile[0];
  ManagerProfile& elevator = *Live().Current().profile[1];
  const int32_t elevatorLeft = elevator.remainingTime;
  ASSERT_TRUE(test.Tap("Canvas/TopBar/OverviewButton"));
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButton") << "one manager is ready";
  ASSERT_TRUE(test.Tap("Canvas/OverviewPopup/Popup/ActivateAll"));
  EXPECT_EQ(kitchen.state, ManagerState::Boosting);
  EXPECT_EQ(elevator.state, ManagerState::Boosting);
  EXPECT_EQ(elevator.remainingTime, elevatorLeft) << "a boosting manager is not started again";
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButtonDisabled");
}

TEST_F(OverviewPanelTest, WithoutManagersEveryRowIsIdleAndNothingCanBeActivated) {
  AddFloor();
  Start();
  ASSERT_TRUE(test.Tap("Canvas/TopBar/OverviewButton"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Row(i, "UnassignLayout"))) << i;
  EXPECT_EQ(ActivateAllLook(), "ActivateAllButtonDisabled");
  ASSERT_TRUE(test.Tap("Canvas/OverviewPopup/Popup/ActivateAll"));
}

}  // namespace
