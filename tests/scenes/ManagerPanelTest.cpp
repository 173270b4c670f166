// The manager panel played through its buttons: hiring with cash and by video, the idle list,
// swapping, unassigning a manager in its active period, selling at half or full price, and the
// hiring step of the tutorial.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapTarget.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/managers/ManagerPopup.h"
#include "game/production/BoostController.h"
#include "game/production/ManagerController.h"
#include "game/production/TransporterController.h"
#include "game/shell/Notification.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

// Plays the manager panel from a prepared save to the saved result. Each test fills `saved` first,
// then loads the game with its dialogs and ads, and opens the panel by tapping a station's manager
// slot, which decides the station that hires and assignments go to. Results are read in up to
// three places: the live state, the stored save and the objects on screen. The paths below name
// the two slots, the panel, the working manager's row and the top row of the idle list.
const std::string floorSlot = Paths::floor / stationManager;
const std::string restaurantSlot = Paths::restaurant / stationManager;
constexpr ScenePath panel = Paths::managers;
const std::string working = Paths::managers / "AssignContent/ManagerItem";
const std::string newestIdle = Paths::managers / "List/UnassignContent/ManagerItem[0]";

// AddIdleRestaurantManager edits the save and must run before StartWithShell; Profiles and
// WatchVideo work on the loaded game and must come after it.
class ManagerPanelTest : public GameSceneTest {
 protected:
  // The game scene with the shell (dialogs, ads); the first video has loaded.
  void StartWithShell() {
    // A failed ASSERT returns from the function it stands in, so helpers that use it have to be
    // void, and it ends only the helper, not the calling test.
    ASSERT_TRUE(SavedGame::Store(test, saved));
    test.Load([this](Scene& scene) {
      BuildGameScene(scene, Shipped(), test.store());
      AddShellObjects(scene);
    }, gameSceneName);
    test.StepSeconds(1.5);
  }
  // The price of the next kitchen hire after `hired` ones, known before the scene starts.
  static double KitchenPrice(int32_t hired) {
    // A separate rules object with nothing but the configuration set, so prices can be had while
    // no scene exists. With a base price of 100 and a hire factor of 3, zero earlier hires give
    // 100 and one gives 300.
    GameProcess rules;
    rules.configuration = &Shipped();
    return rules.GetManagerPrice(hired, Location::Kitchen);
  }
  RecordList<ManagerProfile>& Profiles() { return Live().Current().profile; }
  // An idle manager of the restaurant, hired for `price`.
  void AddIdleRestaurantManager(double price) {
    // AssignManager appends a working manager, so back() is the one just added; clearing `assign`
    // moves it to the idle list.
    AssignManager(Location::Restaurant);
    saved.Current().profile.back()->assign = false;
    saved.Current().profile.back()->price = price;
  }
  // Watches the video on screen to its end.
  void WatchVideo() {
    // The card must be there first and gone afterwards. Checking only the end would let a video
    // that never started pass.
    ASSERT_NE(test.scene().Find("SponsorCard"), nullptr);
    test.StepSeconds(6);
    ASSERT_EQ(test.scene().Find("SponsorCard"), nullptr);
  }
};

TEST_F(ManagerPanelTest, ACashHireIntoAnEmptySlotStartsTheStationAndRaisesTheNextPrice) {
  AddFloor();
  // Exactly enough for two hires, so the cash left after the first is the price of the second, and
  // after the second it is zero.
  saved.cash = KitchenPrice(0) + KitchenPrice(1);
  StartWithShell();
  ASSERT_TRUE(test.Tap(floorSlot));
  EXPECT_EQ(test.In(panel).Label("Hire/ManagerPriceText"), GameUtilities::Currencies::Convert(Shipped().kitchen.baseManagerPrice));
  ASSERT_TRUE(test.In(panel).Tap("Hire"));
  ASSERT_EQ(Profiles().size(), 1u);
  EXPECT_TRUE(Profiles()[0]->assign);
  EXPECT_EQ(Profiles()[0]->price, KitchenPrice(0));
  EXPECT_TRUE(Floor().managerController->hasManager);
  EXPECT_FALSE(Floor().transporterController[0]->isIdle) << "the floor starts working at once";
  EXPECT_EQ(Live().cash, KitchenPrice(1));
  EXPECT_EQ(Stored()->Current().profile.size(), 1u) << "the hire is saved at once";
  EXPECT_EQ(Stored()->cash, KitchenPrice(1));
  EXPECT_TRUE(test.Shown(working));
  EXPECT_EQ(test.In(panel).Label("Hire/ManagerPriceText"), GameUtilities::Currencies::Convert(KitchenPrice(1)));
  EXPECT_EQ(KitchenPrice(1), Shipped().kitchen.baseManagerPrice * Shipped().kitchen.hireManagerFactor);

  // The slot is taken now: the next hire waits at the top of the idle list.
  test.Step();
  // The step before this press matters: a second press in the same frame as the first hires
  // nobody.
  ASSERT_TRUE(test.In(panel).Tap("Hire"));
  ASSERT_EQ(Profiles().size(), 2u);
  EXPECT_FALSE(Profiles()[1]->assign);
  EXPECT_EQ(Floor().managerController->managerProfile, Profiles()[0].get());
  EXPECT_TRUE(test.Shown(newestIdle));
  EXPECT_EQ(Live().cash, 0);
  EXPECT_EQ(Live().Current().kitchenRecruitment, 2);
}

// The last hire of the three stations starts the idle income: the hire's own save already holds the
// new rate, so a crash right after it keeps what the player paid for.
TEST_F(ManagerPanelTest, TheHiresSaveHoldsTheIdleRateItStarts) {
  AddFloor();
  // Kitchen and elevator are staffed in the save, so the restaurant is the one gap and idle income
  // must still be zero before the hire.
  AssignManager(Location::Kitchen, 0);
  AssignManager(Location::Elevator);
  saved.cash = Shipped().restaurant.baseManagerPrice;
  StartWithShell();
  ASSERT_EQ(Live().Current().idleCash, 0);
  ASSERT_TRUE(test.Tap(restaurantSlot));
  ASSERT_TRUE(test.In(panel).Tap("Hire"));
  // Makes sure the rate is above zero, as the comparison with the save would otherwise hold for
  // two zeros.
  ASSERT_GT(Live().Current().idleCash, 0);
  EXPECT_EQ(Stored()->Current().idleCash, Live().Current().idleCash);
}

TEST_F(ManagerPanelTest, TwoHireTapsInOneFrameHireOnce) {
  AddFloor();
  // Enough for many hires, so a lack of cash cannot be what stops the second one.
  saved.cash = 1e9;
  StartWithShell();
  ASSERT_TRUE(test.Tap(floorSlot));
  ASSERT_TRUE(test.In(panel).Tap("Hire"));
  ASSERT_TRUE(test.In(panel).Tap("Hire"));
  EXPECT_EQ(Profiles().size(), 1u);
  EXPECT_EQ(Live().cash, 1e9 - KitchenPrice(0));
}

TEST_F(ManagerPanelTest, AVideoHireIsFreeNeverAJuniorAndCountsAsAHire) {
  AddFloor();
  saved.cash = 0;
  StartWithShell();
  // Shows that the shipped rates do include Juniors; without them, the check in the loop could not
  // fail.
  ASSERT_EQ(Shipped().experienceRate.front().experience, Experience::Junior);
  ASSERT_TRUE(test.Tap(floorSlot));
  ASSERT_TRUE(test.In(panel).Shown("HireSpecial")) << "shown once the hiring step is done";
  // Repeated because one hire that happens not to be a Junior would say little. The panel stays
  // open, so the first manager takes the slot and the later ones wait.
  for (int hire = 0; hire < 5; ++hire) {
    SCOPED_TRACE(hire);
    ASSERT_TRUE(test.In(panel).Tap("HireSpecial"));
    WatchVideo();
    ASSERT_EQ(Profiles().size(), static_cast<size_t>(hire + 1));
    EXPECT_NE(Profiles().back()->experience, Experience::Junior);
    EXPECT_EQ(Profiles().back()->price, 0);
    test.StepSeconds(2);  // the next video loads
  }
  EXPECT_EQ(Live().Current().kitchenRecruitment, 5);
  EXPECT_EQ(Live().cash, 0);
}

TEST_F(ManagerPanelTest, AVideoRewardAfterThePanelClosedHiresNobody) {
  AddFloor();
  StartWithShell();
  ASSERT_TRUE(test.Tap(floorSlot));
  ASSERT_TRUE(test.In(panel).Tap("HireSpecial"));
  // The reward comes in only after this, when there is no open panel left to hire for, so neither
  // the list nor the hire count may change.
  ManagerPopup::Instance().Close();  // the panel closes under the video
  WatchVideo();
  EXPECT_TRUE(Profiles().empty());
  EXPECT_EQ(Live().Current().kitchenRecruitment, 0);
}

TEST_F(ManagerPanelTest, AssigningAnIdleManagerSwapsItWithTheWorkingOne) {
  AddFloor();
  AssignManager(Location::Kitchen, 0);
  AssignManager(Location::Kitchen, 0);
  // Both were added as working on the same floor. Idling the second leaves one in the slot and one
  // waiting, the state a swap starts from.
  saved.Current().profile.back()->assign = false;
  StartWithShell();
  // The objects themselves are remembered, not their places in the list, so the checks after the
  // swap can tell who is who.
  ManagerProfile* first = Profiles()[0].get();
  ManagerProfile* second = Profiles()[1].get();
  ASSERT_TRUE(test.Tap(floorSlot));
  ASSERT_TRUE(test.In(newestIdle).Tap("UnassignLayout/Assign"));
  EXPECT_EQ(Floor().managerController->managerProfile, second);
  EXPECT_TRUE(second->assign);
  EXPECT_FALSE(first->assign);
  EXPECT_TRUE(Floor().managerController->hasManager);
  EXPECT_TRUE(test.Shown(working));
  EXPECT_TRUE(test.Shown(newestIdle)) << "the previous manager waits at the top of the idle list";
}

TEST_F(ManagerPanelTest, AWaitingListLongerThanThePanelScrollsBetweenItsHeaderAndTheHireButtons) {
  AddFloor();
  for (int i = 0; i < 9; ++i) AssignManager(Location::Kitchen, 0);
  // Starts at 1 to leave manager 0 working. The other eight fill rows 0 to 7 of the idle list.
  for (int i = 1; i < 9; ++i) saved.Current().profile[static_cast<size_t>(i)]->assign = false;
  StartWithShell();
  ASSERT_TRUE(test.Tap(floorSlot));
  const ScrollView& list = *test.scene().Find(test.In(panel) / "List")->GetComponent<ScrollView>();
  const CanvasRect viewport = list.Viewport();
  // y grows downwards: the list has to begin below the header's top edge, and its lower edge, y
  // plus height, may not pass the top of the hire button.
  EXPECT_GT(viewport.y, DrawnRect(*test.scene().Find(test.In(panel) / "Idle")).y) << "under the header";
  EXPECT_LE(viewport.y + viewport.height, DrawnRect(*test.scene().Find(test.In(panel) / "Hire")).y) << "above the hire buttons";
  // The rows are added newest first, so the first waiting manager is the last row.
  const std::string oldest = Paths::managers / "List/UnassignContent/ManagerItem[7]/UnassignLayout/Assign";
  EXPECT_TRUE(AimTap(test.scene(), oldest).offCanvas) << "scrolled out below the hire buttons";
  ASSERT_TRUE(test.ScrollTo(oldest));
  EXPECT_FLOAT_EQ(list.offset(), list.MaxOffset()) << "the last row shows at the end of the list";
  ASSERT_TRUE(test.Tap(oldest));
  // Row 7 belongs to Profiles()[1]: newest first, manager 8 is in row 0, manager 7 in row 1, and
  // so on down to manager 1.
  EXPECT_EQ(Floor().managerController->managerProfile, Profiles()[1].get());
  EXPECT_FALSE(Profiles()[0]->assign);
  // The offset is read one frame later, once the changed list has been laid out.
  test.Step();
  EXPECT_FLOAT_EQ(list.offset(), 0.0f) << "the list, laid out again, starts at the top";
}

// Taken off in its active period, a manager rests its full cooldown from that moment; placed again
// 100 s later, it has 100 s less to rest.
TEST_F(ManagerPanelTest, UnassigningDuringTheActivePeriodStartsTheFullRest) {
  AssignManager(Location::Restaurant);
  // Fixed here so that the boost to look for after the activation is known.
  saved.Current().profile.back()->skill = ManagerSkill::WalkingSpeed;
  StartWithShell();
  ManagerProfile& manager = *Profiles()[0];
  // Depends on experience and skill, so it is asked of the game's rules and not written down as a
  // number.
  const int32_t rest = GameProcess::Instance().GetManagerSkillCooldown(manager.experience, manager.skill);
  ASSERT_TRUE(test.In(restaurantSlot).Tap("Activate"));
  // Has to stay shorter than the skill's active period, or the manager would already be resting
  // when it is taken off.
  test.StepSeconds(5);
  ASSERT_TRUE(test.Tap(restaurantSlot));
  ASSERT_TRUE(test.In(working).Tap("AssignedLayout/Unassign"));
  EXPECT_FALSE(Restaurant().managerController->hasManager);
  EXPECT_EQ(Restaurant().boostController->walkingSpeedBoost, 1.0f);
  EXPECT_FALSE(test.In(restaurantSlot).Shown("Activate"));
  EXPECT_EQ(manager.state, ManagerState::Cooldown);
  // The 5 active seconds are not deducted: a rest of 600 s starts at 600, not 595.
  EXPECT_EQ(manager.remainingTime, rest);

  test.StepSeconds(100);
  ASSERT_TRUE(test.In(newestIdle).Tap("UnassignLayout/Assign"));
  // The rest runs on while the manager waits in the idle list. From 600 s, 500 are left when it is
  // placed again, and the slot's timer must show the same.
  EXPECT_EQ(manager.remainingTime, rest - 100);
  EXPECT_EQ(test.In(restaurantSlot).Label("TimeText"), GameUtilities::DateTime::Convert(rest - 100));
}

TEST_F(ManagerPanelTest, ASaleYieldsHalfThePriceAtOnceOrAllOfItAfterAVideo) {
  struct Case {
    double price;
    bool video;
    double paid;
  };
  // Half a price is rounded down to whole coins: 5 sold at once pays 2, not 2.5. A manager hired
  // by video has price 0 and pays nothing even at full price.
  const Case cases[] = {{1500, false, 750}, {1500, true, 1500}, {5, false, 2}, {5, true, 5}, {0, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << (c.video ? " by video" : " at once"));
    // Without a new save, the manager added for the previous case would still be in it and the
    // list would not be empty after the sale.
    NewSave();
    saved.cash = 0;
    AddIdleRestaurantManager(c.price);
    StartWithShell();
    ASSERT_TRUE(test.Tap(restaurantSlot));
    ASSERT_TRUE(test.In(newestIdle).Tap("UnassignLayout/Sell"));
    // The dialog shows the full price whichever button follows; the notice at the end names what
    // was really paid.
    EXPECT_EQ(test.Label(Paths::sellManager / "Price"), GameUtilities::Currencies::Convert(c.price));
    ASSERT_TRUE(test.Tap(c.video ? Paths::sellManager / "SellFull" : Paths::sellManager / "SellHalf"));
    if (c.video) WatchVideo();
    // The cash started at zero, so it equals the proceeds.
    EXPECT_EQ(Live().cash, c.paid);
    EXPECT_TRUE(Profiles().empty());
    EXPECT_TRUE(Stored()->Current().profile.empty()) << "the sale is saved at once";
    EXPECT_FALSE(test.Shown(Paths::sellManager));
    EXPECT_FALSE(test.Shown(newestIdle));
    EXPECT_EQ(test.Label(Paths::notice / "Text"),
              "Manager sold for <color=#FBFF00FF>" + GameUtilities::Currencies::Convert(c.paid) + "</color> coin");
  }
}

TEST_F(ManagerPanelTest, SellingAWorkingManagerEmptiesItsSlotFirst) {
  AssignManager(Location::Restaurant);
  saved.Current().profile.back()->price = 300;
  StartWithShell();
  ManagerProfile& manager = *Profiles()[0];
  ASSERT_TRUE(test.Tap(restaurantSlot));
  EXPECT_FALSE(test.In(working).Shown("UnassignLayout/Sell")) << "a working manager offers no sale";
  // Called directly, since the row of a working manager has no sell button to tap. It takes the
  // profile and the row that shows it.
  ManagerPopup::Instance().SellConfirm(manager, *test.scene().Find(working));
  ASSERT_TRUE(test.Tap(Paths::sellManager / "SellHalf"));
  // The sale has taken the profile out of the list, so `manager` must not be used from here on.
  EXPECT_TRUE(Profiles().empty());
  EXPECT_FALSE(Restaurant().managerController->hasManager);
  // A slot still pointing at the sold profile would keep the station tied to a manager who is
  // gone.
  EXPECT_EQ(Restaurant().managerController->managerProfile, nullptr);
}

// The first cash hire press while the hiring step is open finishes it, even with too little cash.
TEST_F(ManagerPanelTest, TheHiringStepEndsWithTheFirstCashHirePressEvenWithoutTheCash) {
  AddFloor();
  // Steps 1 to 5 are done, which leaves the hiring step, number 6, as the open one.
  saved.tutorialCompleted = {1, 2, 3, 4, 5};
  saved.cash = 0;
  StartWithShell();
  ASSERT_TRUE(test.Tap(floorSlot));
  EXPECT_TRUE(test.In(panel).Shown("Tutorial6"));
  // Hiring by video stays hidden until the step is done, so the only hire on offer is the one the
  // hint is about.
  EXPECT_FALSE(test.In(panel).Shown("HireSpecial"));
  ASSERT_TRUE(test.In(panel).Tap("Hire"));
  // The press ends the step but buys nothing: with no cash, the list must stay empty.
  EXPECT_TRUE(Profiles().empty());
  EXPECT_TRUE(Hub().IsDoneTutorial(6));
  EXPECT_FALSE(test.In(panel).Shown("Tutorial6"));
  EXPECT_TRUE(test.In(panel).Shown("HireSpecial"));
}

}  // namespace
