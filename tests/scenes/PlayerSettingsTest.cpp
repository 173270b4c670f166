// The player's settings on the settings panel, played through taps on the real scene with the shell:
// each row's value, its change at once and in the store, a restart that reads it back, stored values
// this build does not know, and what each choice does to the game (diamond confirmations, the cash
// effects, the window's pace, the display preferences and the larger tap areas).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DisplayPreferences.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Space.h"
#include "game/production/CoinItemPool.h"
#include "game/shell/PlayerSettings.h"
#include "scenes/Paths.h"
#include "tests/scenes/GrowthSceneTest.h"

namespace {

using Choice = PlayerSettings::Choice;

constexpr ScenePath settingsButton = Paths::settingsButton;
constexpr ScenePath panel = Paths::settings;

class PlayerSettingsTest : public GrowthSceneTest {
 protected:
  static std::string Row(const char* name) { return std::string(panel) + "/" + name; }
  static std::string RowLabel(const char* name) { return Row(name) + "/Label"; }

  void OpenSettings() {
    ASSERT_TRUE(test.Tap(settingsButton));
    ASSERT_TRUE(Active(panel));
  }
  void TapRow(const char* name) { ASSERT_TRUE(test.Tap(Row(name))) << name; }
  std::vector<std::string> RowLabels() {
    std::vector<std::string> labels;
    for (const char* name : {"Numbers", "ConfirmDiamonds", "BatterySaver", "ReducedMotion", "HighContrast", "LargeText"})
      labels.push_back(test.Label(RowLabel(name)));
    return labels;
  }
  static int ActiveChildren(const GameObject& parent) {
    int active = 0;
    for (size_t i = 0; i < parent.childCount(); ++i) active += parent.GetChild(i).activeSelf() ? 1 : 0;
    return active;
  }
};

const std::vector<std::string> defaults = {"Numbers: 12.3K",  "Confirm diamonds: On", "Battery saver: Off",
                                           "Reduced motion: Off",     "High contrast: Off",   "Large text: Off"};

TEST_F(PlayerSettingsTest, EveryRowShowsItsValueAndTheNotationCyclesWithTheWalletFollowingAtOnce) {
  saved.cash = 123456789;
  AddFloor(1, 45678);
  StartWithShell();
  const std::string floorStock = Paths::floor / "CashText";
  EXPECT_EQ(test.Label(walletLabel), "123M");
  EXPECT_EQ(test.Label(floorStock), "45.7K");
  OpenSettings();
  EXPECT_EQ(RowLabels(), defaults);

  const struct {
    const char* row;
    const char* wallet;
    const char* stock;
  } cycle[] = {{"Numbers: 1.23e4", "1.23e8", "4.57e4"}, {"Numbers: 12.3e3", "123e6", "45.7e3"},
               {"Numbers: 12.3K", "123M", "45.7K"}};
  for (const auto& step : cycle) {
    TapRow("Numbers");
    EXPECT_EQ(test.Label(RowLabel("Numbers")), step.row);
    // Written again at once, not at their next change.
    EXPECT_EQ(test.Label(walletLabel), step.wallet);
    EXPECT_EQ(test.Label(floorStock), step.stock);
  }
  // The switches flip back and forth.
  TapRow("ReducedMotion");
  EXPECT_EQ(test.Label(RowLabel("ReducedMotion")), "Reduced motion: On");
  TapRow("ReducedMotion");
  EXPECT_EQ(test.Label(RowLabel("ReducedMotion")), "Reduced motion: Off");
  TapRow("BatterySaver");
  EXPECT_EQ(test.Label(RowLabel("BatterySaver")), "Battery saver: 30 fps");
}

TEST_F(PlayerSettingsTest, ChoicesAreStoredAtOnceAndReadBackWhenTheGameStartsAgain) {
  saved.cash = 15000;
  StartWithShell();
  OpenSettings();
  for (const char* row : {"Numbers", "Numbers", "ConfirmDiamonds", "BatterySaver", "ReducedMotion", "HighContrast", "LargeText"})
    TapRow(row);
  // In the store as soon as tapped, before any save of the game.
  EXPECT_EQ(test.store().GetString("Settings.Numbers", ""), "Engineering");
  EXPECT_EQ(test.store().GetString("Settings.ConfirmDiamonds", ""), "Off");
  EXPECT_EQ(test.store().GetString("Settings.LargeText", ""), "On");

  Reload();
  EXPECT_EQ(test.Label(walletLabel), "15.0e3") << "the first labels already follow the stored notation";
  OpenSettings();
  EXPECT_EQ(RowLabels(), (std::vector<std::string>{"Numbers: 12.3e3", "Confirm diamonds: Off",
                                                   "Battery saver: 30 fps", "Reduced motion: On",
                                                   "High contrast: On", "Large text: On"}));
  EXPECT_FALSE(PlayerSettings::ConfirmDiamondSpending());
  EXPECT_TRUE(PlayerSettings::ReducedMotion());
}

TEST_F(PlayerSettingsTest, AStoredValueThisBuildDoesNotKnowFallsBackToTheDefaultWithALogLine) {
  ASSERT_TRUE(test.store().SetString("Settings.Numbers", "Roman"));
  ASSERT_TRUE(test.store().SetString("Settings.ConfirmDiamonds", "on"));  // names are exact
  ASSERT_TRUE(test.store().SetInt("Settings.LargeText", 1));              // a number, not a name
  ASSERT_TRUE(test.store().SetString("Settings.HighContrast", "On"));     // a good one stays
  saved.cash = 12345;
  StartWithShell();
  EXPECT_EQ(test.Label(walletLabel), "12.3K");
  OpenSettings();
  std::vector<std::string> expected = defaults;
  expected[4] = "High contrast: On";
  EXPECT_EQ(RowLabels(), expected);
  EXPECT_TRUE(test.log.Has("the setting Settings.Numbers holds \"Roman\", which is none of its values; Short is used"));
  EXPECT_TRUE(test.log.Has("the setting Settings.ConfirmDiamonds holds \"on\""));
  EXPECT_TRUE(test.log.Has("the setting Settings.LargeText holds 1,"));
  EXPECT_FALSE(test.log.Has("Settings.HighContrast"));
  EXPECT_TRUE(PlayerSettings::ConfirmDiamondSpending());
  EXPECT_EQ(DisplayPreferences::current.uiScale, 1.0f);
  // The next change writes a good value over the bad one.
  TapRow("Numbers");
  EXPECT_EQ(test.store().GetString("Settings.Numbers", ""), "Scientific");
}

TEST_F(PlayerSettingsTest, WithConfirmationsOffDiamondsAreSpentAtTheFirstTap) {
  ASSERT_TRUE(test.store().SetString("Settings.ConfirmDiamonds", "Off"));
  // A floor bought with diamonds.
  AddFloor();
  saved.Current().idleCash = 100;
  StartWithShell();
  ASSERT_TRUE(Active(buyDiamond));
  ASSERT_TRUE(test.Tap(buyDiamond));
  EXPECT_FALSE(Active(Paths::confirm));
  EXPECT_EQ(Hub().kitchenController.size(), 2u);
  EXPECT_EQ(Live().diamond, 20);
  EXPECT_EQ(Stored()->Current().kitchen.size(), 2u);

  // A barrier skipped with diamonds.
  NewSave();
  Floors(5);
  RunningBarrier(300);
  StartWithShell();
  ASSERT_TRUE(test.ScrollTo(skip));
  ASSERT_TRUE(test.Tap(skip));
  EXPECT_FALSE(Active(Paths::confirm));
  EXPECT_EQ(Live().diamond, 20);
  EXPECT_EQ(Barrier().state, BarrierState::Unlocked);

  // Switched back on in the panel, the next spend asks again.
  NewSave();
  AddFloor();
  saved.Current().idleCash = 100;
  StartWithShell();
  OpenSettings();
  TapRow("ConfirmDiamonds");
  EXPECT_EQ(test.Label(RowLabel("ConfirmDiamonds")), "Confirm diamonds: On");
  ASSERT_TRUE(test.Tap(std::string(panel) + "/Close"));
  ASSERT_TRUE(test.Tap(buyDiamond));
  EXPECT_TRUE(Active(Paths::confirm));
  EXPECT_EQ(Hub().kitchenController.size(), 1u);
}

// Reduced motion leaves the floating labels and the coins out; the wallet ends the same to the bit,
// deliveries and a coin payout alike.
TEST_F(PlayerSettingsTest, ReducedMotionPaysExactlyWhatTheCashEffectsPay) {
  struct Run {
    double cash = 0;
    int labelsSeen = 0;  // the most floating labels out at once
    int coinsSeen = 0;   // the most coins in flight at once
  };
  const auto play = [this](bool reduced) {
    NewSave();
    saved.cash = 0;
    for (int i = 0; i < 3; ++i) AddFloor(5 + i);
    ManageEverything();
    EXPECT_TRUE(test.store().SetString("Settings.ReducedMotion", reduced ? "On" : "Off"));
    StartWithShell();
    Run run;
    GameObject& labels = *test.scene().Find(Paths::restaurant / "JumpCashPosition");
    GameObject& coins = *test.scene().Find(Paths::coins);
    for (int frame = 0; frame < 60 * 90; ++frame) {
      if (frame == 600)
        test.scene().Find(Paths::coinPool)->GetComponent<CoinItemPool>()->Pool(*test.scene().Find(walletLabel), 98765.4);
      test.Step();
      run.labelsSeen = std::max(run.labelsSeen, ActiveChildren(labels));
      run.coinsSeen = std::max(run.coinsSeen, ActiveChildren(coins));
    }
    test.StepSeconds(5);  // the last coins land
    run.cash = Live().cash;
    return run;
  };
  const Run withEffects = play(false);
  const Run reduced = play(true);
  EXPECT_GT(withEffects.labelsSeen, 0);
  EXPECT_GT(withEffects.coinsSeen, 0);
  EXPECT_EQ(reduced.labelsSeen, 0);
  EXPECT_EQ(reduced.coinsSeen, 0);
  EXPECT_GT(withEffects.cash, 98765);
  EXPECT_EQ(reduced.cash, withEffects.cash);
}

TEST_F(PlayerSettingsTest, TheBatterySaverPacesOnlyTheWindow) {
  StartWithShell();
  EXPECT_EQ(DisplayPreferences::current.windowFrameRate, 0);
  OpenSettings();
  TapRow("BatterySaver");
  EXPECT_EQ(DisplayPreferences::current.windowFrameRate, PlayerSettings::batterySaverFrameRate);
  // The game's own frame rate, which the headless run steps by, stays.
  EXPECT_EQ(Application::targetFrameRate, 60);
  // A scene that ends puts the display's defaults back.
  test.host.Unload();
  EXPECT_EQ(DisplayPreferences::current, DisplayPreferences{});
}

// Large text grows the buttons that show a picture, and the larger rectangle takes taps (a point
// just outside the usual one reaches the button); a floor's bare tap band keeps its size.
TEST_F(PlayerSettingsTest, LargeTextGrowsTheButtonsAndTheirTapAreas) {
  AddFloor();
  StartWithShell();
  OpenSettings();
  GameObject& row = *test.scene().Find(Row("Numbers"));
  const CanvasRect before = DrawnRect(row);
  const CanvasRect floorBefore = DrawnRect(*test.scene().Find(floorTap));
  TapRow("LargeText");
  EXPECT_EQ(DisplayPreferences::current.uiScale, PlayerSettings::largeScale);
  const CanvasRect after = DrawnRect(row);
  EXPECT_FLOAT_EQ(after.width, before.width * PlayerSettings::largeScale);
  EXPECT_FLOAT_EQ(after.height, before.height * PlayerSettings::largeScale);
  EXPECT_FLOAT_EQ(after.Centre().x, before.Centre().x);
  EXPECT_FLOAT_EQ(after.Centre().y, before.Centre().y);
  EXPECT_EQ(HitTest(test.scene(), {before.x - 5.0f, before.Centre().y}).button, row.GetComponent<Button>());
  EXPECT_EQ(DrawnRect(*test.scene().Find(floorTap)), floorBefore);
  // The enlarged rows stay apart.
  EXPECT_LE(DrawnRect(row).y + DrawnRect(row).height, DrawnRect(*test.scene().Find(Row("ConfirmDiamonds"))).y);
  TapRow("HighContrast");
  EXPECT_TRUE(DisplayPreferences::current.highContrast);
  TapRow("LargeText");
  EXPECT_EQ(DrawnRect(row), before);
}

}  // namespace
