// The stations' upgrade and manager buttons, tapped in the game scene: each opens its panel for
// the station it sits on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "game/managers/ManagerPopup.h"
#include "game/upgrades/ElevatorPopup.h"
#include "game/upgrades/KitchenPopup.h"
#include "game/upgrades/RestaurantPopup.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

class StationPanelsTest : public GameSceneTest {
 protected:
  template <class Panel>
  Panel& PanelOn(const char* path) {
    return *test.scene().Find(path)->GetComponent<Panel>();
  }
};

TEST_F(StationPanelsTest, EachStationsButtonsOpenItsOwnPanels) {
  struct Case {
    std::string button;
    const char* panel;            // the panel's object; its Popup child is the root it shows
    std::function<bool()> shows;  // the panel holds the station the button sits on
  };
  const Case cases[] = {
      {Paths::floor / stationUpgrade, "Canvas/KitchenPopup",
       [this] { return PanelOn<KitchenPopup>("Canvas/KitchenPopup").kitchenController() == &Floor(1); }},
      {Paths::elevator / stationUpgrade, "Canvas/ElevatorPopup",
       [this] { return PanelOn<ElevatorPopup>("Canvas/ElevatorPopup").station == &Elevator(); }},
      {Paths::restaurant / stationUpgrade, "Canvas/RestaurantPopup",
       [this] { return PanelOn<RestaurantPopup>("Canvas/RestaurantPopup").station == &Restaurant(); }},
      {Paths::floor / stationManager, "Canvas/ManagerPopup",
       [this] { return PanelOn<ManagerPopup>("Canvas/ManagerPopup").station == &Floor(1); }},
      {Paths::elevator / stationManager, "Canvas/ManagerPopup",
       [this] { return PanelOn<ManagerPopup>("Canvas/ManagerPopup").station == &Elevator(); }},
      {Paths::restaurant / stationManager, "Canvas/ManagerPopup",
       [this] { return PanelOn<ManagerPopup>("Canvas/ManagerPopup").station == &Restaurant(); }},
  };
  AddFloor();
  AddFloor();  // the path finds the newest floor, the container's second child
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Start();
    const std::string root = std::string(c.panel) + "/Popup";
    ASSERT_NE(test.scene().Find(root), nullptr);
    EXPECT_FALSE(test.scene().Find(root)->activeSelf());
    ASSERT_TRUE(test.Tap(c.button));
    EXPECT_TRUE(test.scene().Find(root)->activeSelf());
    EXPECT_TRUE(c.shows());
  }
}

TEST_F(StationPanelsTest, TheManagerPanelHoldsOnlyTheLastStationAsked) {
  AddFloor();
  Start();
  ASSERT_TRUE(test.Tap(Paths::floor / stationManager));
  EXPECT_FALSE(test.Tap(Paths::elevator / stationManager)) << "the open panel covers the stations";
  ASSERT_TRUE(test.Tap(Paths::managers / PanelParts::frameClose));
  ASSERT_TRUE(test.Tap(Paths::elevator / stationManager));
  const ManagerPopup& panel = PanelOn<ManagerPopup>("Canvas/ManagerPopup");
  EXPECT_EQ(panel.station, &Elevator());
}

}  // namespace
