// The upgrade panels played through their buttons: what they show for each kind of station, the
// step choice, the press and its refusals, the maximum level, and following the wallet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/ui/Image.h"
#include "game/data/GameUtilities.h"
#include "game/data/StationKinds.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/StationController.h"
#include "game/upgrades/UpgradePopup.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "scenes/UpgradePanels.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

const std::string kitchenButton = Paths::floor / stationUpgrade;
constexpr ScenePath kitchenPanel = Paths::kitchenPanel;

class UpgradePanelTest : public GameSceneTest {
 protected:
  static std::string Path(std::string_view panel, std::string_view object) { return ScenePath{panel} / object; }
  std::string Text(std::string_view panel, std::string_view object) { return test.Label(Path(panel, object)); }
  std::string ButtonLook(std::string_view panel) {
    return test.scene().Find(Path(panel, "Upgrade"))->GetComponent<Image>()->sprite;
  }
  bool Visible(std::string_view panel) { return test.scene().Find(panel)->activeInHierarchy(); }
  double Price(int32_t level, int32_t levels, Location location = Location::Kitchen) {
    return GameProcess::Instance().GetUpgradePrice(level, levels, 0, location, 0);
  }
  // A wallet for `levels` levels from `level` at the MAX step, well inside the price gap to one more.
  double WalletFor(int32_t level, int32_t levels) { return std::floor((Price(level, levels) + Price(level, levels + 1)) / 2); }
  static std::string Money(double value) { return GameUtilities::Currencies::Convert(value); }
  int32_t KitchenMax() { return Shipped().kitchen.maxLevel; }
};

// Every row of the station kinds' table has its panel in the scene, at the path the bot taps.
TEST_F(UpgradePanelTest, EveryStationKindHasItsUpgradePanel) {
  Start();
  for (const StationKind& kind : StationKinds()) {
    const GameObject* shown = test.scene().Find(UpgradePanelPath(kind.location));
    ASSERT_NE(shown, nullptr) << kind.key;
    ASSERT_NE(shown->parent(), nullptr) << kind.key;
    EXPECT_NE(shown->parent()->GetComponent<UpgradePopup>(), nullptr) << kind.key;
  }
}

TEST_F(UpgradePanelTest, EachStationsPanelShowsItsLevelNumbersAndFirstPress) {
  struct Case {
    std::string button;
    std::string_view panel;
    Location location;
    std::function<StationController&()> station;
    const char* title;
    const char* firstRowForm;  // the first row is a rate: money per second
  };
  const Case cases[] = {
      {kitchenButton, kitchenPanel, Location::Kitchen, [this]() -> StationController& { return Floor(); }, "Kitchen Lv.1", "/s"},
      {Paths::elevator / stationUpgrade, Paths::elevatorPanel, Location::Elevator,
       [this]() -> StationController& { return Elevator(); }, "Elevator Lv.1", "/s"},
      {Paths::restaurant / stationUpgrade, Paths::restaurantPanel, Location::Restaurant,
       [this]() -> StationController& { return Restaurant(); }, "Restaurant Lv.1", "/s"},
  };
  AddFloor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    saved.cash = 0;
    Start();
    ASSERT_FALSE(Visible(c.panel));
    ASSERT_TRUE(test.Tap(c.button));
    ASSERT_TRUE(Visible(c.panel));
    EXPECT_EQ(Text(c.panel, "Title"), c.title);
    EXPECT_EQ(Text(c.panel, "CurrentLevel"), "Level 1");
    EXPECT_EQ(Text(c.panel, "NextLevel"), "Next boost at level 10");
    EXPECT_FLOAT_EQ(test.scene().Find(Path(c.panel, "LevelBar/CurrentLevelFill"))->GetComponent<Image>()->fillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(test.scene().Find(Path(c.panel, "LevelBar/NextLevelFill"))->GetComponent<Image>()->fillAmount(), 0.2f);
    EXPECT_EQ(Text(c.panel, "Upgrade/LevelNumber"), "Level Up x1");
    EXPECT_EQ(Text(c.panel, "Upgrade/UpgradePrice"), Money(Price(1, 1, c.location)));
    EXPECT_EQ(ButtonLook(c.panel), "UpgradeButtonDisabled") << "an empty wallet pays nothing";
    const StationNumbers now = c.station().Numbers();
    const StationNumbers after = c.station().NumbersAt(2);
    EXPECT_EQ(Text(c.panel, "Total/Current"), Money(now[0].value) + c.firstRowForm);
    EXPECT_EQ(Text(c.panel, "Total/Next"), "+" + Money(after[0].value - now[0].value) + c.firstRowForm);
    // The speed row: two decimals of the single-precision gain.
    const float gain = static_cast<float>(after.back().value) - static_cast<float>(now.back().value);
    EXPECT_EQ(Text(c.panel, "Speed/Next"), "+" + Number::ToText(Number::RoundTo(gain, 2)));
    EXPECT_FALSE(test.scene().Find(Path(c.panel, "BonusDiamond"))->activeSelf()) << "no bonus level in one step from 1";
    ASSERT_TRUE(test.Tap(Path(c.panel, "Close")));
    EXPECT_FALSE(Visible(c.panel));
  }
}

// A tuning whose elevator slows down as it levels up: the panel shows the loss with one minus,
// never "+-".
TEST_F(UpgradePanelTest, AStepThatLowersANumberShowsItWithOneMinus) {
  Configuration slowing = Shipped();
  slowing.elevator.movementSpeedFactor = -2.0f;
  ASSERT_TRUE(SavedGame::Store(test, saved));
  test.Load([&](Scene& scene) { BuildGameScene(scene, slowing, test.store()); }, gameSceneName);
  test.Step();
  const StationNumbers now = Elevator().Numbers();
  const StationNumbers after = Elevator().NumbersAt(2);
  const float loss = static_cast<float>(now.back().value) - static_cast<float>(after.back().value);
  ASSERT_GT(loss, 0.0f) << "the elevator moves slower at level 2";

  ASSERT_TRUE(test.Tap(Paths::elevator / stationUpgrade));
  const std::string shown = Text(Paths::elevatorPanel, "Speed/Next");
  EXPECT_EQ(shown, "-" + Number::ToText(Number::RoundTo(loss, 2)));
  EXPECT_EQ(shown.find('+'), std::string::npos);
  EXPECT_EQ(Text(Paths::elevatorPanel, "Load/Next").front(), '+') << "a gain keeps its plus";
}

// A press at a chosen step from a level and a wallet: what the panel offered, what the press did,
// and what the refreshed panel offers next.
TEST_F(UpgradePanelTest, APressBuysWhatTheStepOffersOrNothing) {
  struct Case {
    const char* name;
    int32_t level;
    const char* step;
    std::function<double()> wallet;
    int32_t offered;        // levels per press before the press
    bool enabled;           // the button's look before the press
    int32_t bought;         // levels the press added
    int32_t diamonds;       // bonus diamonds it paid
    const char* offeredAfter;  // "Level Up x..." after the press
  };
  const int32_t top = Shipped().kitchen.maxLevel;
  ASSERT_EQ(Shipped().kitchen.bonus.back().level, top) << "the last case passes the top bonus level";
  const Case cases[] = {
      {"MAX with less than one level's price", 1, "StepMax", [this] { return Price(1, 1) - 1; }, 1,
       false, 0, 0, "Level Up x1"},
      {"MAX with the price of seven levels", 1, "StepMax", [this] { return WalletFor(1, 7); }, 7, true, 7,
       0, "Level Up x1"},
      {"MAX passing two bonus levels", 9, "StepMax", [this] { return WalletFor(9, 16); }, 16, true, 16,
       2 + 5, "Level Up x1"},
      {"x10 with five levels left", top - 5, "Step10", [] { return 1e300; }, 10, false, 0, 0,
       "Level Up x10"},
      {"x1 with one level left reaches the maximum, a bonus level", top - 1, "Step1", [] { return 1e300; }, 1, true,
       1, Shipped().kitchen.bonus.back().superCash, "Max"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewSave();
    AddFloor(c.level);
    Start();
    const double wallet = c.wallet();
    Live().cash = wallet;
    const int32_t diamonds = Live().diamond;
    ASSERT_TRUE(test.Tap(kitchenButton));
    ASSERT_TRUE(test.Tap(Path(kitchenPanel, c.step)));
    EXPECT_EQ(Text(kitchenPanel, "Upgrade/LevelNumber"), "Level Up x" + Number::ToText(c.offered));
    const double price = Price(c.level, c.offered);
    EXPECT_EQ(Text(kitchenPanel, "Upgrade/UpgradePrice"), Money(price));
    EXPECT_EQ(ButtonLook(kitchenPanel), c.enabled ? "UpgradeButton" : "UpgradeButtonDisabled");
    if (c.diamonds > 0) {
      EXPECT_EQ(Text(kitchenPanel, "BonusDiamond"), "+" + Number::ToText(c.diamonds));
    }

    ASSERT_TRUE(test.Tap(Path(kitchenPanel, "Upgrade")));
    EXPECT_EQ(Floor().level(), c.level + c.bought);
    EXPECT_EQ(Live().cash, c.bought > 0 ? wallet - price : wallet);
    if (c.bought > 0) {
      EXPECT_EQ(Stored()->Current().kitchen[0]->level, c.level + c.bought) << "the purchase is saved at once";
    }
    EXPECT_EQ(Live().diamond, diamonds + c.diamonds);
    EXPECT_EQ(test.Label(Paths::floor / "LevelText"), "Level " + Number::ToText(c.level + c.bought));
    EXPECT_EQ(Text(kitchenPanel, "Upgrade/LevelNumber"), c.offeredAfter);
    EXPECT_EQ(Text(kitchenPanel, "CurrentLevel"), "Level " + Number::ToText(c.level + c.bought));
  }
}

TEST_F(UpgradePanelTest, TwoPressesInOneFramePayForOneLevelWhenTheWalletHoldsOne) {
  AddFloor();
  Start();
  // Exactly the price, so this also covers the boundary: a wallet equal to the price pays.
  Live().cash = Price(1, 1);
  ASSERT_TRUE(test.Tap(kitchenButton));
  ASSERT_TRUE(test.Tap(Path(kitchenPanel, "Upgrade")));
  // No frame is stepped between the presses. The first must have raised the level and emptied the
  // wallet already, or the second would buy from the same money.
  ASSERT_TRUE(test.Tap(Path(kitchenPanel, "Upgrade")));
  EXPECT_EQ(Floor().level(), 2);
  EXPECT_EQ(Live().cash, 0);
}

// A saved level at the maximum, or above it (a lowered tuning: the load repairs it to the maximum),
// shows "Max", and neither a step choice nor a press changes it.
TEST_F(UpgradePanelTest, AStationAtOrAboveItsMaximumShowsMaxAndIgnoresPresses) {
  for (const int32_t over : {0, 3}) {
    SCOPED_TRACE(over);
    NewSave();
    AddFloor(KitchenMax() + over);
    // Money for any price, so only the level can be the reason for a refusal.
    saved.cash = 1e300;
    Start();
    ASSERT_TRUE(test.Tap(kitchenButton));
    ASSERT_TRUE(test.Tap(Path(kitchenPanel, "StepMax")));
    for (const char* label : {"Total/Next", "Transporter/Next", "Capacity/Next", "Working/Next", "Speed/Next",
                              "Upgrade/LevelNumber"})
      EXPECT_EQ(Text(kitchenPanel, label), "Max") << label;
    EXPECT_EQ(Text(kitchenPanel, "Upgrade/UpgradePrice"), "0");
    EXPECT_EQ(ButtonLook(kitchenPanel), "UpgradeButtonDisabled");
    const GameObject& handle = *test.scene().Find(Path(kitchenPanel, "Handle"));
    // The step choice itself is still taken at the maximum: the handle stands at the chosen
    // button.
    EXPECT_EQ(handle.localPosition, test.scene().Find(Path(kitchenPanel, "StepMax"))->localPosition);
    ASSERT_TRUE(test.Tap(Path(kitchenPanel, "Upgrade")));
    EXPECT_EQ(Floor().level(), KitchenMax());
    EXPECT_EQ(Live().cash, 1e300);
  }
}

TEST_F(UpgradePanelTest, AnOpenPanelFollowsTheWalletAndAClosedOneDoesNot) {
  AddFloor();
  saved.cash = 0;
  Start();
  ASSERT_TRUE(test.Tap(kitchenButton));
  ASSERT_TRUE(test.Tap(Path(kitchenPanel, "StepMax")));
  EXPECT_EQ(Text(kitchenPanel, "Upgrade/LevelNumber"), "Level Up x1");
  // SetCash adds to the wallet, here to zero. The label is read without stepping a frame, so the
  // open panel has to refresh within the call.
  Hub().SetCash(WalletFor(1, 3));
  EXPECT_EQ(Text(kitchenPanel, "Upgrade/LevelNumber"), "Level Up x3");
  EXPECT_EQ(ButtonLook(kitchenPanel), "UpgradeButton");

  ASSERT_TRUE(test.Tap(Path(kitchenPanel, "Close")));
  // Only the difference is added, which brings the wallet to WalletFor(1, 7).
  Hub().SetCash(WalletFor(1, 7) - WalletFor(1, 3));  // the closed panel holds no floor and stays as it was
  EXPECT_EQ(Text(kitchenPanel, "Upgrade/LevelNumber"), "Level Up x3");
  ASSERT_TRUE(test.Tap(kitchenButton));
  EXPECT_EQ(Text(kitchenPanel, "Upgrade/LevelNumber"), "Level Up x7") << "the step survives closing";
}

// The station's 1 and 10 level markers count what the wallet buys at the level and the reduction
// the station has when the wallet next changes.
TEST_F(UpgradePanelTest, TheLevelMarkersFollowTheWalletTheLevelAndTheReduction) {
  const std::string one = Paths::floor / "LevelUp1";
  const std::string ten = Paths::floor / "LevelUp10";
  const auto affordable = [&](int32_t reduce) {
    return GameProcess::Instance().GetMaxUpgradeLevel(Live().cash, reduce, Floor().level(), Location::Kitchen, 0);
  };
  AddFloor();
  saved.cash = 0;
  Start();
  EXPECT_FALSE(test.Shown(one));
  Hub().SetCash(WalletFor(1, 10));
  ASSERT_EQ(affordable(0), 10);
  EXPECT_TRUE(test.Shown(one));
  EXPECT_TRUE(test.Shown(ten));

  Floor().RaiseLevel(40);
  Hub().SetCash(1);
  ASSERT_EQ(affordable(0), 0) << "forty levels up, the same wallet buys none";
  EXPECT_FALSE(test.Shown(one));
  EXPECT_FALSE(test.Shown(ten));

  Floor().boostController->upgradeCostReduced = 99;
  Hub().SetCash(1);
  ASSERT_GT(affordable(99), 0);
  EXPECT_TRUE(test.Shown(one)) << "a reduction makes the next level affordable";
  EXPECT_EQ(test.Shown(ten), affordable(99) > 9);
}

}  // namespace
