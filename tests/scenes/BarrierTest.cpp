// The barrier at the end of the kitchen stack as the player meets it: floors bought with cash or
// diamonds, the barrier's price and timer, time spent away, videos, the diamond skip, opening it,
// and every refusal, each played through taps on the real scene with the shell's dialogs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/ui/Image.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/GrowthSceneTest.h"
#include "tests/support/StoreFaults.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CaseNames.h"

namespace {

using std::chrono::seconds;

// The cases follow one path: `saved` is edited first, StartWithShell() brings the game up from it,
// taps drive the real buttons, and the result is read back. Edits to `saved` therefore have to
// come before the start, and later changes go to Live(), the running state. Live() shows what the
// game holds now, while Stored() and test.store() show what was written. Checking both catches a
// purchase that works in memory but is not saved.
class BarrierTest : public GrowthSceneTest {};

// The cash price of floor `floor` (0-based) under the shipped tuning, and its text on a button.
double FloorPrice(int32_t floor) { return GameProcess::Instance().GetFloorPrice(floor); }
// Formats an amount with the game's own converter, so expectations on price labels follow the
// tuning instead of repeating its numbers as text.
std::string Money(double cash) { return GameUtilities::Currencies::Convert(cash); }

TEST_F(BarrierTest, AFloorBoughtWithCashSpendsStaminaAndIsSavedAtOnce) {
  NewSave();
  // With no tutorial marked done the barrier shows its first hint, and the purchase below has to
  // hide it and record tutorial 1.
  saved.tutorialCompleted = {};
  StartWithShell();
  ASSERT_TRUE(Active(buyCash));
  EXPECT_TRUE(Active(Paths::barrier / "tutorial_1"));
  EXPECT_EQ(test.Label(Paths::buyFloor / "Price"), Money(FloorPrice(0)));
  // Looks the button up again on each call, so each check reads the sprite of that moment.
  const auto Look = [this] { return test.scene().Find(buyCash)->GetComponent<Image>()->sprite; };
  EXPECT_EQ(Look(), "UpgradeButton");
  ASSERT_TRUE(test.Tap(buyCash));
  EXPECT_EQ(test.Label(Paths::buyFloor / "Price"), Money(FloorPrice(1)));
  EXPECT_EQ(Live().cash, Shipped().general.startCash - FloorPrice(0));
  // A precondition of the next check: if the tuning ever let the starting wallet pay for two
  // floors, the button would rightly stay enabled.
  ASSERT_LT(Live().cash, FloorPrice(1)) << "the starting wallet pays for the first floor only";
  EXPECT_EQ(Look(), "UpgradeButtonDisabled");
  // SetCash takes a change, not a total: adding the difference between the second floor's price
  // and the wallet leaves exactly that price, as the check on the cash below confirms. It also
  // tries the boundary, since a wallet equal to the price must enable the button.
  Hub().SetCash(FloorPrice(1) - Live().cash);
  EXPECT_EQ(Look(), "UpgradeButton") << "the look follows the wallet";
  EXPECT_EQ(Hub().kitchenController.size(), 1u);
  EXPECT_EQ(Live().cash, FloorPrice(1));
  EXPECT_EQ(Stamina().totalStamina, 5);
  EXPECT_EQ(test.Label(staminaLabel), "5/30");
  EXPECT_FALSE(Active(Paths::barrier / "tutorial_1"));
  EXPECT_TRUE(Hub().IsDoneTutorial(1));
  // The save and the stamina entry agree without waiting for a pause.
  EXPECT_EQ(Stored()->Current().kitchen.size(), 1u);
  // The default of -1 keeps a missing entry apart from a stored amount.
  EXPECT_EQ(test.store().GetInt("Stamina", -1), 5);
  // The block moved to where the next floor goes.
  EXPECT_FLOAT_EQ(Controller().gameObject().localPosition.y, -Hub().floorDistance);
}

// No frame passes between the first two taps. The second is accepted by the button but must buy
// nothing: one floor is added and 1000 falls to 950, so only the first floor's 50 is paid. After a
// step the button buys again, and two floors at 5 stamina each bring 10 down to 0.
TEST_F(BarrierTest, TwoTapsInOneFrameBuyOneFloor) {
  saved.cash = 1000;
  StartWithShell();
  ASSERT_TRUE(test.Tap(buyCash));
  EXPECT_TRUE(test.Tap(buyCash)) << "the button takes the second tap too";
  EXPECT_EQ(Hub().kitchenController.size(), 1u);
  EXPECT_EQ(Live().cash, 950);
  test.Step();
  // The block moved up by one floor with the purchase, so the button has to be brought back into
  // view before it is tapped.
  ASSERT_TRUE(test.ScrollTo(buyCash));
  ASSERT_TRUE(test.Tap(buyCash));
  EXPECT_EQ(Hub().kitchenController.size(), 2u);
  EXPECT_EQ(Live().cash, 1000 - FloorPrice(0) - FloorPrice(1));
  EXPECT_EQ(Stamina().totalStamina, 0);
}

TEST_F(BarrierTest, AFloorBoughtWithDiamondsAfterTheConfirmation) {
  AddFloor();
  saved.Current().idleCash = 100;  // 250 cash over 100/s for a minute rounds to 0: the floor of 10
  StartWithShell();
  ASSERT_TRUE(Active(buyDiamond));
  EXPECT_EQ(test.Label(Paths::buyFloorDiamonds / "Price"), "10");
  ASSERT_TRUE(test.Tap(buyDiamond));
  // The whole text is compared, markup included. The 10 is the price in diamonds and the 5 is the
  // stamina, both of which are taken only once the dialog is confirmed.
  EXPECT_EQ(test.Label(confirmText), "Do you want to unlock kitchen for <color=#1A5276FF>10diamond and 5</color> ?");
  EXPECT_EQ(Hub().kitchenController.size(), 1u) << "nothing happens before the confirmation";
  ASSERT_TRUE(test.Tap(confirmApply));
  EXPECT_EQ(Hub().kitchenController.size(), 2u);
  EXPECT_EQ(Live().diamond, 20);
  EXPECT_EQ(Live().cash, 100);
  EXPECT_EQ(Stamina().totalStamina, 5);
  EXPECT_EQ(Stored()->Current().kitchen.size(), 2u);
}

// The diamond price is worked out by dividing the cash price by the idle income, so without income
// there is no rate to price the floor at and only the cash button is offered.
TEST_F(BarrierTest, WithNoIdleIncomeThereIsNoDiamondButton) {
  AddFloor();
  StartWithShell();
  EXPECT_TRUE(Active(buyCash));
  EXPECT_FALSE(Active(buyDiamond));
}

// One refused purchase: what the player holds, the button tapped and the exact notice expected.
// Both amounts must come through the tap unchanged.
struct Refusal {
  const char* name;
  int32_t diamonds;
  int32_t stamina;
  std::string_view button;
  const char* notice;
};

class FloorRefusalTest : public GrowthSceneTest, public testing::WithParamInterface<Refusal> {};

TEST_P(FloorRefusalTest, SaysWhyAndChangesNothing) {
  const Refusal& c = GetParam();
  AddFloor();
  saved.diamond = c.diamonds;
  saved.cash = 1000;
  // Idle income makes the diamond button appear, which two of the rows tap.
  saved.Current().idleCash = 100;
  StoredStamina(c.stamina);
  StartWithShell();
  ASSERT_TRUE(test.Tap(c.button));
  EXPECT_TRUE(Active(notice));
  EXPECT_EQ(test.Label(noticeText), c.notice);
  EXPECT_TRUE(NotificationPlayed());
  // The refusal comes in place of the confirmation, so a player is not asked to confirm a purchase
  // that cannot go through.
  EXPECT_FALSE(Active(Paths::confirm));
  EXPECT_EQ(Hub().kitchenController.size(), 1u);
  EXPECT_EQ(Live().diamond, c.diamonds);
  EXPECT_EQ(Live().cash, 1000);
  EXPECT_EQ(Stamina().totalStamina, c.stamina);
}

using CaseNames::PrintTo;

// Each row is short of one thing by one unit, so only one notice can be right: 4 stamina where a
// floor takes 5, or 9 diamonds where it costs 10. The cash of 1000 is ample in each.
INSTANTIATE_TEST_SUITE_P(Floors, FloorRefusalTest,
                         testing::Values(Refusal{"CashWithoutStamina", 30, 4, GrowthSceneTest::buyCash, "Not Enough Stamina"},
                                         Refusal{"DiamondsShort", 9, 10, GrowthSceneTest::buyDiamond, "Not Enough Diamond"},
                                         Refusal{"DiamondsWithoutStamina", 30, 4, GrowthSceneTest::buyDiamond, "Not Enough Stamina"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wallet is checked twice: once when the button is tapped, where it can pay the 10, and again
// when the confirmation runs, where only 5 are left. Relying on the first check alone would take
// the diamonds to -5.
TEST_F(BarrierTest, AConfirmationRechecksTheWalletWhenItRuns) {
  AddFloor();
  saved.Current().idleCash = 100;
  StartWithShell();
  ASSERT_TRUE(test.Tap(buyDiamond));
  Live().diamond = 5;  // spent while the dialog was open
  ASSERT_TRUE(test.Tap(confirmApply));
  EXPECT_EQ(test.Label(noticeText), "Not Enough Diamond");
  EXPECT_EQ(Hub().kitchenController.size(), 1u);
  EXPECT_EQ(Live().diamond, 5);
  // Stamina is untouched too: a purchase refused for its diamonds must not have taken the 5
  // stamina on the way.
  EXPECT_EQ(Stamina().totalStamina, 10);
}

TEST_F(BarrierTest, TheFirstBarrierShowsItsPriceAndTimeAndStartsForCash) {
  Floors(5);
  saved.cash = 200000;
  StartWithShell();
  EXPECT_FALSE(Active(buyCash));
  ASSERT_TRUE(Active(startBarrier));
  // The sixth floor's price (one barrier factor in it already), divided by that factor once more.
  const double price = FloorPrice(5) / Shipped().kitchen.unlockBarrierFactor;
  // The wallet has to cover the price, or the tap below would be refused for a reason this test is
  // not about.
  ASSERT_LE(price, 200000.0);
  EXPECT_EQ(test.Label(Paths::barrierStart / "Price"), Money(price));
  EXPECT_EQ(test.Label(Paths::barrierStart / "Time"), "10m");
  ASSERT_TRUE(test.ScrollTo(startBarrier));
  ASSERT_TRUE(test.Tap(startBarrier));
  EXPECT_EQ(Barrier().state, BarrierState::Process);
  EXPECT_EQ(Live().cash, 200000 - price);
  // Read before another frame is stepped, so the timer still shows its full 600 s, and the skip
  // its full price of 20.
  EXPECT_EQ(test.Label(remaining), "10m");
  EXPECT_EQ(test.Label(skipPrice), "20");
  EXPECT_EQ(test.Label(Paths::barrierVideo / "ReduceTime"), "-2m");
  // The running barrier is in the save right after the tap, with no pause needed to write it.
  EXPECT_EQ(Stored()->Current().barrier.state, BarrierState::Process);
}

TEST_F(BarrierTest, AtTheLastFloorNothingIsOffered) {
  Floors(Shipped().kitchen.maxFloor);
  // Puts the next barrier one step beyond the last floor, so the barrier cannot be what hides the
  // buttons: only the floor limit is left to do it.
  saved.Current().barrier.nextBarrierFloor = Shipped().kitchen.maxFloor + Shipped().kitchen.barrierStep;
  StartWithShell();
  EXPECT_FALSE(Active(Paths::barrier / "NextKitchen"));
  EXPECT_FALSE(Active(Paths::barrier / "Block"));
}

// The barrier has to hold for any count at or above its floor. A test for equality with 5 would
// let 6 floors through and offer the next one for cash.
TEST_F(BarrierTest, AFloorCountPastTheBarrierStillMeetsIt) {
  Floors(6);  // an edited save: one floor beyond the barrier at 5
  StartWithShell();
  EXPECT_FALSE(Active(buyCash));
  EXPECT_TRUE(Active(startBarrier));
}

// One absence from a barrier with 100 s left. `remainingLabel` is read only where the barrier
// still runs, so it is empty in the unlocked rows.
struct Away {
  const char* name;
  int awaySeconds;  // wall-clock time between the save and the start; negative: the clock went back
  BarrierState state;
  const char* remainingLabel;  // while it still runs
};

class TimeAwayTest : public GrowthSceneTest, public testing::WithParamInterface<Away> {};

TEST_P(TimeAwayTest, IsTakenOffTheTimerAtStart) {
  const Away& c = GetParam();
  Floors(5);
  RunningBarrier(100);
  // Stored before the clock moves, so that the whole jump counts as time away when the game is
  // loaded again.
  ASSERT_TRUE(SavedGame::Store(test, saved));
  test.AdvanceClock(seconds(c.awaySeconds));
  Reload();
  EXPECT_EQ(Barrier().state, c.state);
  if (c.state == BarrierState::Unlocked) {
    EXPECT_TRUE(Active(unlockedBlock));
    // Finishing moves the next barrier on by one step, from 5 to 10.
    EXPECT_EQ(Barrier().nextBarrierFloor, 10);
    EXPECT_EQ(Barrier().unlockRemaining, 0);
  } else {
    EXPECT_EQ(test.Label(remaining), c.remainingLabel);
    EXPECT_EQ(Barrier().nextBarrierFloor, 5);
  }
}

// From 100 s left: 200 s away ends at 0 and not at -100, exactly 100 s is already enough, and 30 s
// leaves 70 s, shown as 1m10s. A clock set back by 500 s neither shortens nor lengthens the wait,
// so 1m40s remains.
INSTANTIATE_TEST_SUITE_P(Barrier, TimeAwayTest,
                         testing::Values(Away{"RanOutWhileClosed", 200, BarrierState::Unlocked, ""},
                                         Away{"ExactlyRanOut", 100, BarrierState::Unlocked, ""},
                                         Away{"PartlyWhileClosed", 30, BarrierState::Process, "1m10s"},
                                         Away{"ClockSetBack", -500, BarrierState::Process, "1m40s"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first absence of 1000 s outlasts the 100 s timer and moves the next barrier from 5 to 10.
// The second finds the barrier already unlocked and must leave it alone; finishing it again would
// give 15.
TEST_F(BarrierTest, TimeInTheBackgroundFinishesTheBarrierOnceOnResume) {
  Floors(5);
  RunningBarrier(100);
  StartWithShell();
  for (int i = 0; i < 2; ++i) {
    test.Pause();
    test.Step();
    test.AdvanceClock(seconds(1000));
    test.Resume();
    test.StepSeconds(2);
  }
  EXPECT_EQ(Barrier().state, BarrierState::Unlocked);
  EXPECT_EQ(Barrier().nextBarrierFloor, 10);
  EXPECT_EQ(Barrier().unlockRemaining, 0);
}

// `left` is the seconds on the timer when the game starts, and `state` is where the barrier stands
// after the video has paid.
struct Video {
  const char* name;
  int32_t left;
  BarrierState state;
};

class BarrierVideoTest : public GrowthSceneTest, public testing::WithParamInterface<Video> {};

TEST_P(BarrierVideoTest, TakesItsTimeOffAndFinishesTheBarrierAtMostOnce) {
  const Video& c = GetParam();
  Floors(5);
  RunningBarrier(c.left);
  StartWithShell();
  WaitForVideo();
  // Taken after the wait for a video, since the timer runs during that wait and the bounds below
  // count from the moment of the tap.
  const int32_t before = Barrier().unlockRemaining;
  ASSERT_TRUE(test.ScrollTo(video));
  ASSERT_TRUE(test.Tap(video));
  test.StepSeconds(6.0);  // the sponsor card counts down and pays
  EXPECT_EQ(Barrier().state, c.state);
  EXPECT_GE(Barrier().unlockRemaining, 0);
  // The timer and the video can both bring the barrier to its end, but the next barrier may move
  // only once: 10, never 15.
  EXPECT_EQ(Barrier().nextBarrierFloor, c.state == BarrierState::Unlocked ? 10 : 5);
  if (c.state == BarrierState::Process) {
    // 120 s for the video, and the seconds the countdown ran meanwhile.
    EXPECT_LE(Barrier().unlockRemaining, before - 120);
    // The 7 covers the 6 s stepped above and one second of leeway. With 500 s before the tap,
    // between 373 and 380 s may remain.
    EXPECT_GE(Barrier().unlockRemaining, before - 120 - 7);
  }
}

// The video takes off 120 s. With 50 s left that passes zero and must stop there; with 4 s left
// the timer ends by itself during the 6 s of the card, before the reward arrives; with 500 s left
// the barrier goes on running.
INSTANTIATE_TEST_SUITE_P(Barrier, BarrierVideoTest,
                         testing::Values(Video{"RemovesMoreThanIsLeft", 50, BarrierState::Unlocked},
                                         Video{"TimerRunsOutDuringTheVideo", 4, BarrierState::Unlocked},
                                         Video{"RemovesPartOfIt", 500, BarrierState::Process}),
                         [](const auto& info) { return std::string(info.param.name); });

// The video button still takes the tap when no video could be loaded. The answer is a notice, and
// the barrier goes on as before instead of being shortened.
TEST_F(BarrierTest, WithoutAVideoTheNoticeSaysSo) {
  shell.adsFailLoads = true;
  Floors(5);
  RunningBarrier(300);
  StartWithShell();
  WaitForVideo();
  ASSERT_TRUE(test.ScrollTo(video));
  ASSERT_TRUE(test.Tap(video));
  EXPECT_EQ(test.Label(noticeText), "No available video at the moment.");
  EXPECT_TRUE(NotificationPlayed());
  EXPECT_EQ(Barrier().state, BarrierState::Process);
}

struct Skip {
  int32_t left;
  const char* price;
};
// Names a row by its seconds. GoogleTest needs the names within a suite to be unique, so no two
// rows may share the same `left`.
std::string NameOf(const Skip& c) { return "Left" + CaseNames::Number(c.left) + "s"; }

class SkipPriceTest : public GrowthSceneTest, public testing::WithParamInterface<Skip> {};

// The price is 20 * left / 600, rounded up: 599 s gives 19.97 and so 20, 570 s gives exactly 19,
// and 1 s gives 0.03 and so 1. Rounding up keeps a running barrier from being skipped for nothing.
TEST_P(SkipPriceTest, FallsAsTheTimerRuns) {
  Floors(5);
  RunningBarrier(GetParam().left);
  StartWithShell();
  EXPECT_EQ(test.Label(skipPrice), GetParam().price);
}

// 20 diamonds for the whole 600 s, rounded up.
INSTANTIATE_TEST_SUITE_P(Barrier, SkipPriceTest,
                         testing::Values(Skip{600, "20"}, Skip{599, "20"}, Skip{570, "19"}, Skip{300, "10"},
                                         Skip{1, "1"}),
                         CaseNames::Generator());

TEST_F(BarrierTest, ASkipConfirmedPaysAndOpensTheWay) {
  Floors(5);
  // Half of the 600 s costs 10 of the 30 diamonds. Rounding up holds that price down to 271 s, so
  // the seconds that pass before the tap do not change the text or the charge.
  RunningBarrier(300);
  StartWithShell();
  ASSERT_TRUE(test.ScrollTo(skip));
  ASSERT_TRUE(test.Tap(skip));
  EXPECT_EQ(test.Label(confirmText), "Do you want to remove barrier for <color=#1A5276FF>10</color> diamond?");
  ASSERT_TRUE(test.Tap(confirmApply));
  EXPECT_EQ(Live().diamond, 20);
  EXPECT_EQ(Barrier().state, BarrierState::Unlocked);
  EXPECT_EQ(Barrier().nextBarrierFloor, 10);
  EXPECT_TRUE(Active(unlockedBlock));
}

// The confirmation has to look at the barrier again when it runs. The dialog opens with 2 s left
// and is confirmed after 3 s, when the timer has already unlocked the barrier: charging then would
// take diamonds for nothing, and finishing it again would move the next barrier to 15.
TEST_F(BarrierTest, ASkipConfirmedAfterTheTimerRanOutChargesNothing) {
  Floors(5);
  RunningBarrier(2);
  StartWithShell();
  ASSERT_TRUE(test.ScrollTo(skip));
  ASSERT_TRUE(test.Tap(skip));
  test.StepSeconds(3);  // the timer runs out under the open dialog
  ASSERT_EQ(Barrier().state, BarrierState::Unlocked);
  ASSERT_TRUE(test.Tap(confirmApply));
  EXPECT_EQ(Live().diamond, 30);
  EXPECT_EQ(Barrier().state, BarrierState::Unlocked);
  EXPECT_EQ(Barrier().nextBarrierFloor, 10);
}

TEST_F(BarrierTest, ASkipWithTooFewDiamondsIsRefused) {
  Floors(5);
  // One short of the full price. The price stays at 20 until 570 s are left, so the seconds before
  // the tap cannot make 19 enough.
  saved.diamond = 19;
  RunningBarrier(600);
  StartWithShell();
  ASSERT_TRUE(test.ScrollTo(skip));
  ASSERT_TRUE(test.Tap(skip));
  EXPECT_EQ(test.Label(noticeText), "Not Enough Diamond");
  EXPECT_TRUE(NotificationPlayed());
  EXPECT_EQ(Barrier().state, BarrierState::Process);
  EXPECT_EQ(Live().diamond, 19);
}

// A barrier already unlocked and waiting to be opened, and whether opening it brings up the rating
// panel.
struct Opening {
  int floors;
  int32_t nextBarrier;  // already moved on by the finished barrier
  bool rating;
};
// Names a row by its floor count, which must therefore differ from row to row.
std::string NameOf(const Opening& c) { return "Floors" + CaseNames::Number(c.floors); }

class OpeningTest : public GrowthSceneTest, public testing::WithParamInterface<Opening> {};

TEST_P(OpeningTest, BringsBackTheNextFloorAndAsksForARatingAfterTheFirstOnly) {
  const Opening& c = GetParam();
  Floors(c.floors);
  saved.cash = 1e12;
  saved.Current().barrier.state = BarrierState::Unlocked;
  // With the next barrier ahead of the floor count, 10 against 5 floors, opening this one leads
  // back to buying floors. Left at 5, it would meet the same barrier again.
  saved.Current().barrier.nextBarrierFloor = c.nextBarrier;
  StartWithShell();
  ASSERT_TRUE(test.ScrollTo(openBarrier));
  ASSERT_TRUE(test.Tap(openBarrier));
  EXPECT_EQ(Barrier().state, BarrierState::Locked);
  EXPECT_EQ(Active(ratingPanel), c.rating);
  EXPECT_TRUE(Active(buyCash));
  EXPECT_FALSE(Active(unlockedBlock));
  if (c.rating) {
    ASSERT_TRUE(test.Tap(Paths::rating / "Close"));
  }
  ASSERT_TRUE(test.ScrollTo(buyCash));
  ASSERT_TRUE(test.Tap(buyCash));
  // A button that shows is not enough: the next floor has to be bought for the way to count as
  // open.
  EXPECT_EQ(static_cast<int>(Hub().kitchenController.size()), c.floors + 1);
}

INSTANTIATE_TEST_SUITE_P(Barrier, OpeningTest, testing::Values(Opening{5, 10, true}, Opening{10, 15, false}),
                         CaseNames::Generator());

}  // namespace

namespace {

// A barrier table too short for the floors (the configuration check refuses one at start; this is
// the scene's own guard should one slip through): the barrier stays locked and shows nothing.
TEST(BarrierWithoutItsEntryTest, StaysLockedAndShowsNothing) {
  TestHost test;
  Configuration shortTable = SavedGame::Shipped();
  // Only the configuration the scene is built with loses its barrier entries. The save is made
  // from the full shipped one, so the two disagree as the case needs.
  shortTable.barrier.clear();
  Database saved(SavedGame::Shipped());
  saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  saved.cash = 1e9;
  // Five floors is where the first barrier stands, so the scene has to look for its entry and
  // finds none.
  for (int i = 0; i < 5; ++i) SavedGame::AddFloor(saved);
  ASSERT_TRUE(SavedGame::Store(test, saved));
  test.Load([&](Scene& scene) {
    BuildGameScene(scene, shortTable, test.store());
    AddShellObjects(scene, {});
  }, gameSceneName);
  test.StepSeconds(1);
  EXPECT_FALSE(test.scene().Find(GrowthSceneTest::barrierPath)->Find("Block")->activeSelf());
  EXPECT_FALSE(test.scene().Find(GrowthSceneTest::barrierPath)->Find("NextKitchen")->activeSelf());
  // The start button cannot be tapped, so the barrier cannot be started without a price or a time.
  EXPECT_FALSE(test.Tap(GrowthSceneTest::startBarrier));
  EXPECT_EQ(DataManager::Instance().database->Current().barrier.state, BarrierState::Locked);
  EXPECT_EQ(DataManager::Instance().database->cash, 1e9);
  EXPECT_TRUE(test.log.Has("there is no barrier entry for 5 floors"));
}

// A floor bought spends stamina and cash in one transaction: when the state cannot be written, the
// stamina spent is not written either, and the store holds the game as it was before the purchase.
TEST(BarrierPurchaseTest, AFloorPurchaseLandsInOneTransaction) {
  // Declared before the host, which keeps its store in this folder: locals are destroyed in
  // reverse order, so the folder outlives the host.
  const TempFolder folder;
  const std::filesystem::path file = folder / "tallorder.db";
  TestHost test{file};
  const auto start = [&test] {
    test.Load([&test](Scene& scene) {
      BuildGameScene(scene, SavedGame::Shipped(), test.store());
      AddShellObjects(scene);
    }, gameSceneName);
    test.StepSeconds(1.5);
  };
  start();
  const std::string saveKey = SavedGame::Shipped().general.dataName;
  const int32_t stamina = test.store().GetInt("Stamina", -1);
  // Rules out a missing entry, read as -1, and an empty one, from which no floor could be bought.
  ASSERT_GT(stamina, 0);
  // Only writes of the save's own key fail from here on. The stamina entry has a different key and
  // could still be written by itself, which is just what sharing one transaction has to prevent.
  StoreFaults::RefuseWritesOf(file, saveKey, true);
  ASSERT_TRUE(test.Tap(GrowthSceneTest::buyCash));
  // Without this, the next check would also pass when the tap had bought nothing.
  ASSERT_LT(StaminaSystem::Instance->totalStamina, stamina) << "the purchase went ahead in the running game";
  EXPECT_EQ(test.store().GetInt("Stamina", -1), stamina) << "the stamina spent was written without the purchase";
  StoreFaults::RefuseWritesOf(file, saveKey, false);
}

}  // namespace
