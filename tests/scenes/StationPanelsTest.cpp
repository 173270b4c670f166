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

// Taps the upgrade and manager buttons of a floor, the elevator and the restaurant in the running
// game scene, and checks which panel opens and which station it then holds. One test walks a table
// of buttons, restarting the scene for each; the other stays in one scene and moves the shared
// manager panel from one station to another. Start must run before a tap or panel lookup, since
// both work on the loaded scene.
class StationPanelsTest : public GameSceneTest {
 protected:
  template <class Panel>
  Panel& PanelOn(std::string_view path) {
    // The path must name an object that carries a Panel: neither lookup is checked for null here.
    return *test.scene().Find(path)->GetComponent<Panel>();
  }
};

TEST_F(StationPanelsTest, EachStationsButtonsOpenItsOwnPanels) {
  struct Case {
    std::string button;
    std::string_view panel;       // the panel's object; its Popup child is the root it shows
    std::function<bool()> shows;  // the panel holds the station the button sits on
  };
  // The lambdas look up panel and station only when called, so each compares objects of the scene
  // its own round started. The three manager rows share one panel, so only `shows` tells them
  // apart.
  const Case cases[] = {
      {Paths::floor / stationUpgrade, Paths::kitchenPanel.up(),
       [this] { return PanelOn<KitchenPopup>(Paths::kitchenPanel.up()).kitchenController() == &Floor(1); }},
      {Paths::elevator / stationUpgrade, Paths::elevatorPanel.up(),
       [this] { return PanelOn<ElevatorPopup>(Paths::elevatorPanel.up()).station == &Elevator(); }},
      {Paths::restaurant / stationUpgrade, Paths::restaurantPanel.up(),
       [this] { return PanelOn<RestaurantPopup>(Paths::restaurantPanel.up()).station == &Restaurant(); }},
      {Paths::floor / stationManager, Paths::managers.up(),
       [this] { return PanelOn<ManagerPopup>(Paths::managers.up()).station == &Floor(1); }},
      {Paths::elevator / stationManager, Paths::managers.up(),
       [this] { return PanelOn<ManagerPopup>(Paths::managers.up()).station == &Elevator(); }},
      {Paths::restaurant / stationManager, Paths::managers.up(),
       [this] { return PanelOn<ManagerPopup>(Paths::managers.up()).station == &Restaurant(); }},
  };
  AddFloor();
  AddFloor();  // the path finds the newest floor, the container's second child
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A fresh scene per case, because a panel left open would cover the next button.
    Start();
    const std::string root = std::string(c.panel) + "/Popup";
    ASSERT_NE(test.scene().Find(root), nullptr);
    // Closed before the tap, so the later check proves that the tap opened it.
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
  // Closing uncovers the stations, so the same elevator tap now lands.
  ASSERT_TRUE(test.Tap(Paths::managers / PanelParts::frameClose));
  ASSERT_TRUE(test.Tap(Paths::elevator / stationManager));
  const ManagerPopup& panel = PanelOn<ManagerPopup>(Paths::managers.up());
  EXPECT_EQ(panel.station, &Elevator());
}

}  // namespace
