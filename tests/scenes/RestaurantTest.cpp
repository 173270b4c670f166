// The restaurant played through taps: a hand-over to the frame and into the wallet, the income
// multiplier, an empty elevator, two waiters at one stock, the manager hint, new waiters.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/boosts/BoostManager.h"
#include "game/data/GameUtilities.h"
#include "game/production/ManagerController.h"
#include "game/production/WaiterController.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

// Checks the waiters' round trip between counter and elevator to the frame. The fixture turns the
// running restaurant's walking and loading speeds into frame counts, so its helpers need a started
// scene. Tests step to one frame before an expected change, check that nothing has moved, then
// step once more and check the change. Stock, level and tutorial progress go into `saved` before
// Start(), while later changes are made on the live objects.
class RestaurantTest : public StationTest {
 protected:
  WaiterController& Waiter(size_t index = 0) { return *Restaurant().waiterController.at(index); }
  // Frames for one leg, from `from` to the elevator point; the tests use the same count for the
  // way back.
  int Walk(const WaiterController& waiter, Vector3 from) {
    return WalkFrames(Distance(from, waiter.exploitedPoint), Restaurant().restaurantProperties.walkingSpeed);
  }
  // Picking up or handing over `amount`.
  int Transfer(double amount) { return FramesOf(static_cast<float>(amount / Restaurant().restaurantProperties.loadingSpeed)); }
  double Capacity() { return Restaurant().restaurantProperties.loadPerWaiter; }
};

TEST_F(RestaurantTest, ATapSendsTheWaiterWhoseHandOverReachesTheWalletTimesTheMultiplier) {
  struct Case {
    int32_t multiplier;
    double stock;
  };
  const Case cases[] = {{1, 70}, {3, 70}, {1, 200}};
  AddFloor();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.multiplier << " x " << c.stock);
    saved.Current().elevator.cash = c.stock;
    Start();
    BoostManager::instance->totalEffective = c.multiplier;
    const double wallet = Live().cash;
    // Stock above one waiter's load stays in the elevator, so the expected amounts follow this
    // smaller figure.
    const double carried = std::min(c.stock, Capacity());
    const int walk = Walk(Waiter(), Waiter().restingPosition);
    const int transfer = Transfer(carried);

    ASSERT_TRUE(test.Tap(restaurantTap));
    // Stops one frame short of the end of loading: the stock is still whole, as it drops in one go
    // when the wait ends, not bit by bit.
    test.Step(walk + transfer - 1);
    EXPECT_EQ(ElevatorStock(), c.stock);
    EXPECT_TRUE(Elevator().productFX->activeSelf());
    test.Step();
    EXPECT_EQ(ElevatorStock(), c.stock - carried);
    EXPECT_FALSE(Elevator().productFX->activeSelf());
    EXPECT_TRUE(Waiter().cashText->enabled());
    EXPECT_EQ(Waiter().cashText->GetText(), GameUtilities::Currencies::Convert(carried));
    EXPECT_EQ(Waiter().animator->GetCurrent(0)->animation, "Run_02");

    // The way back and the hand-over cost the same frames again, so the round takes 2 * (walk +
    // transfer), and the wallet changes on the last of them.
    test.Step(walk + transfer - 1);
    EXPECT_EQ(Live().cash, wallet);
    test.Step();
    // The multiplier applies at the wallet, not at the stock: with 3 and a carried 70, the
    // elevator loses 70 and the wallet gains 210.
    EXPECT_EQ(Live().cash, wallet + c.multiplier * carried);
    EXPECT_EQ(test.Label(walletLabel), GameUtilities::Currencies::Convert(Live().cash));
    EXPECT_EQ(test.Label(Paths::restaurant / "JumpCashPosition/JumpCash"),
              GameUtilities::Currencies::Convert(c.multiplier * carried));
    EXPECT_FALSE(Waiter().cashText->enabled());
    EXPECT_EQ(Waiter().cashText->GetText(), "");
    EXPECT_TRUE(Waiter().isIdle) << "the waiter rests at the counter";
  }
}

TEST_F(RestaurantTest, AnEmptyElevatorSendsTheWaiterBackWithoutWaitingOrPaying) {
  AddFloor();
  Start();
  const double wallet = Live().cash;
  const int walk = Walk(Waiter(), Waiter().restingPosition);
  ASSERT_TRUE(test.Tap(restaurantTap));
  test.Step(walk);
  EXPECT_EQ(Waiter().animator->GetCurrent(0)->animation, "Run_01") << "turned at once, carrying nothing";
  EXPECT_EQ(Waiter().animatorTransform->localScale.x, 1.0f) << "facing the counter it walks to";
  // With nothing to load or hand over, the round is two bare legs, and the waiter turns idle on
  // the last frame of the second.
  test.Step(walk - 1);
  EXPECT_FALSE(Waiter().isIdle);
  test.Step();
  EXPECT_TRUE(Waiter().isIdle);
  EXPECT_EQ(Live().cash, wallet);
  EXPECT_FALSE(Waiter().cashText->enabled());
  EXPECT_EQ(Waiter().animator->GetCurrent(0)->animation, "Idle_01");
}

TEST_F(RestaurantTest, AStockEmptiedDuringAPickUpLeavesTheLaterWaiterEmptyHanded) {
  // The first level in the shipped table that grants an extra waiter; starting there gives two.
  const int32_t bonusLevel = Shipped().restaurant.bonusWaiterLevel.front();
  AddFloor();
  saved.Current().restaurant.level = bonusLevel;
  saved.Current().elevator.cash = 50;
  Start();
  ASSERT_EQ(Restaurant().waiterController.size(), 2u);
  EXPECT_NEAR(Waiter(0).restingPosition.x - Waiter(1).restingPosition.x, 0.3f, 1e-5f);
  const double wallet = Live().cash;
  // The second waiter rests nearer the elevator, takes all 50, and the first arrives during its wait.
  const int nearArrives = Walk(Waiter(1), Waiter(1).restingPosition);
  const int farArrives = Walk(Waiter(0), Waiter(0).restingPosition);
  const int wait = Transfer(50);
  // These two checks guard the scenario itself: if changed speeds or positions stopped the first
  // waiter arriving during the second one's wait, the rest would test nothing useful.
  ASSERT_LT(nearArrives, farArrives);
  ASSERT_LT(farArrives, nearArrives + wait);

  ASSERT_TRUE(test.Tap(restaurantTap));
  test.Step(farArrives);
  EXPECT_EQ(Elevator().processCount, 2);
  // Frames are counted from the tap and farArrives of them have run, so this steps the remainder
  // up to the end of the second waiter's wait.
  test.Step(nearArrives + wait - farArrives);
  EXPECT_EQ(ElevatorStock(), 0);
  EXPECT_EQ(Waiter(1).totalCashTransfer, 50);
  // The first waiter still waits the full time for 50, though the stock ran out meanwhile: its
  // wait was set on arrival, and what it takes is settled at the end.
  test.Step(farArrives + wait - (nearArrives + wait));
  EXPECT_EQ(Elevator().processCount, 0);
  EXPECT_EQ(Waiter(0).totalCashTransfer, 0);
  EXPECT_FALSE(Waiter(0).cashText->enabled());
  EXPECT_EQ(Waiter(0).animator->GetCurrent(0)->animation, "Run_01");

  // Leaves time for both to get back; a gain of exactly 50 shows that the empty-handed waiter paid
  // in nothing.
  test.Step(3 * farArrives);
  EXPECT_EQ(Live().cash, wallet + 50);
  EXPECT_EQ(ElevatorStock(), 0);
}

TEST_F(RestaurantTest, WhileItsStepIsOpenEveryPayingHandOverShowsTheFirstFloorsManagerHint) {
  AddFloor();
  for (const double stock : {0.0, 70.0}) {
    SCOPED_TRACE(stock);
    // Steps 1 to 4 are done, which leaves the fifth open.
    saved.tutorialCompleted = {1, 2, 3, 4};
    saved.Current().elevator.cash = stock;
    Start();
    // Hidden by hand first, so that a hint seen at the end was switched on by the round just
    // played.
    Floor().tutorial_5->SetActive(false);
    ASSERT_TRUE(test.Tap(restaurantTap));
    // Two legs of walking, plus as much again as room for loading and handing over.
    test.Step(4 * Walk(Waiter(), Waiter().restingPosition));
    EXPECT_EQ(Floor().tutorial_5->activeSelf(), stock > 0);
  }
}

TEST_F(RestaurantTest, AnUpgradePastABonusLevelAddsAWaiterToTheLeftWhoStartsUnderAManager) {
  const int32_t bonusLevel = Shipped().restaurant.bonusWaiterLevel.front();
  AddFloor();
  for (const bool managed : {false, true}) {
    SCOPED_TRACE(managed ? "managed" : "not managed");
    Start();
    // Assigned before the upgrade, so the waiter added later has to take up the managed state as
    // it joins.
    if (managed) Restaurant().managerController->ManagerAssign();
    // The level is written directly; Upgrade() then brings the waiters and the label in line with
    // it and does not raise it further.
    Live().Current().restaurant.level = bonusLevel;
    Restaurant().Upgrade();
    ASSERT_EQ(Restaurant().waiterController.size(), 2u);
    EXPECT_EQ(test.Label(Paths::restaurant / "LevelText"), "Level " + std::to_string(bonusLevel));
    EXPECT_NEAR(Waiter(0).restingPosition.x - Waiter(1).restingPosition.x, 0.3f, 1e-5f);
    EXPECT_EQ(Waiter(1).isIdle, !managed);
  }
}

TEST_F(RestaurantTest, AHandOverOfNothingPaysNothingAndPopsUpNoAmount) {
  AddFloor();
  Start();
  const double wallet = Live().cash;
  // Called directly, without a waiter, so the results can be read without stepping a frame.
  Restaurant().SetCash(0);
  EXPECT_EQ(Live().cash, wallet);
  EXPECT_EQ(Restaurant().jumpCashPosition->childCount(), 0u);
  Restaurant().SetCash(70);
  EXPECT_EQ(Restaurant().jumpCashPosition->childCount(), 1u) << "a paying hand-over does pop up";
}

}  // namespace
