// The elevator played through taps: a trip to the frame, what fits and what stays, full cabins
// and empty floors, the manager, no floors, the fill gauge and the pick-up effect.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameUtilities.h"
#include "game/production/BoostController.h"
#include "game/production/ManagerController.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

// Checks the elevator's trips by counting frames: each test works out from the live elevator's
// speeds how many frames a trip should take, steps to one frame short of that, and then steps once
// more to see the change land. The helpers turn distances and amounts into those frame counts.
// They read the running scene, so they are usable only after Start. Stock is set on the floors
// before Start loads the scene, while boosts and managers are applied to the live elevator
// afterwards. The last two tests skip the trips and call the gauge and effect methods directly.
class ElevatorTest : public StationTest {
 protected:
  float Top() { return Elevator().cabinPoint->position().y; }
  float FloorHeight(size_t index) { return Floor(index).gameObject().position().y; }
  float Cabin() { return Elevator().targetCabin->position().y; }
  float Speed(float boost = 1.0f) { return Elevator().elevatorProperties.movementSpeed * boost; }
  int Ride(float from, float to, float boost = 1.0f) { return WalkFrames(std::abs(from - to), Speed(boost)); }
  int Transfer(double amount, float boost = 1.0f) {
    return FramesOf(static_cast<float>(amount / (Elevator().elevatorProperties.loadingSpeed * boost)));
  }
  double Capacity() { return Elevator().elevatorProperties.load; }
};

TEST_F(ElevatorTest, ATapRunsOneTripThatLoadsWhatFitsAndUnloadsItAtTheTop) {
  struct Case {
    const char* name;
    double stock;  // in cabins of the neutral level-1 elevator
    float loadExpansion;
    float loading;
    double taken;  // in the same cabins
  };
  const Case cases[] = {
      {"all of a small stock", 0.75, 1.0f, 1.0f, 0.75},
      {"a full cabin, the rest stays", 2.5, 1.0f, 1.0f, 1},
      {"load expansion 2 holds twice as much", 2.5, 2.0f, 1.0f, 2},
      {"loading boost 2 halves both waits", 0.75, 1.0f, 2.0f, 0.75},
  };
  KitchenData& floor = AddFloor();
  Start();
  // Needs the Start above, since the load is read from the live elevator. It is the unboosted
  // load, so the cases can be written in cabins: a stock of 2.5 under load expansion 2 gives 2
  // taken and 0.5 left.
  const double cabin = Capacity();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double stock = c.stock * cabin;
    const double taken = c.taken * cabin;
    floor.cash = stock;
    Start();
    // Set after the loop's own Start, on the elevator that will make the trip, and before the tap
    // that sends it.
    Elevator().boostController->loadExpansionBoost = c.loadExpansion;
    Elevator().boostController->loadingSpeedBoost = c.loading;
    ASSERT_EQ(Elevator().Capacity(), c.loadExpansion * cabin);
    const int down = Ride(Top(), FloorHeight(0));
    // The wait follows what is taken, not the stock: expansion 2 doubles the amount and so the
    // wait, while loading boost 2 halves it.
    const int transfer = Transfer(taken, c.loading);

    ASSERT_TRUE(test.Tap(elevatorTap));
    EXPECT_TRUE(Elevator().transporting);
    // Stops on the last frame of the loading wait, where the bar is almost full and the stock
    // still untouched.
    test.Step(down + transfer - 1);
    EXPECT_EQ(Cabin(), FloorHeight(0));
    EXPECT_TRUE(Elevator().progress->activeSelf());
    EXPECT_GT(Elevator().processFill->fillAmount(), 0.9f);
    EXPECT_EQ(FloorStock(), stock) << "taken at the end of the wait";
    test.Step();
    EXPECT_FALSE(Elevator().progress->activeSelf());
    EXPECT_EQ(FloorStock(), stock - taken);
    EXPECT_EQ(Elevator().totalCashTransport, taken);
    EXPECT_EQ(test.Label(Paths::elevator / "Cabin/CabinText"), GameUtilities::Currencies::Convert(taken));

    // The way back takes as long as the way down: the same distance, then the same amount
    // unloaded.
    test.Step(down + transfer - 1);
    EXPECT_EQ(ElevatorStock(), 0);
    test.Step();
    EXPECT_EQ(ElevatorStock(), taken);
    EXPECT_EQ(test.Label(Paths::elevator / "CashText"), GameUtilities::Currencies::Convert(taken));
    EXPECT_EQ(test.Label(Paths::elevator / "Cabin/CabinText"), "0");
    EXPECT_EQ(Elevator().productFill->sizeDelta.y, 0.0f);
    EXPECT_FALSE(Elevator().transporting);
    EXPECT_EQ(Cabin(), Top());
  }
}

TEST_F(ElevatorTest, TheCabinStopsOnlyWhereThereIsStockAndTurnsBackWhenFull) {
  struct Case {
    const char* name;
    double stock0, stock1;  // in cabins
    size_t deepest;         // the last floor visited
    double left0, left1;    // in cabins
  };
  const Case cases[] = {
      {"a full cabin leaves the floor below unvisited", 1.5, 0.5, 0, 0.5, 0.5},
      {"an empty floor is passed without a stop", 0, 0.5, 1, 0, 0},
      {"both floors fit", 0.25, 0.5, 1, 0, 0},
  };
  KitchenData& first = AddFloor();
  KitchenData& second = AddFloor();
  Start();
  const double cabin = Capacity();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double stock0 = c.stock0 * cabin, stock1 = c.stock1 * cabin;
    const double left0 = c.left0 * cabin, left1 = c.left1 * cabin;
    first.cash = stock0;
    second.cash = stock1;
    Start();
    const double taken = stock0 + stock1 - left0 - left1;
    // Each leg and each wait is turned into whole frames by itself and then added, because one sum
    // of distances could round differently. This line holds the first leg, the ride home and the
    // unloading.
    int frames = Ride(Top(), FloorHeight(0)) + Ride(Top(), FloorHeight(c.deepest)) + Transfer(taken);
    // Loading stops at a full cabin: a stock of 1.5 cabins costs the wait for 1.
    if (stock0 > 0) frames += Transfer(std::min(stock0, cabin));
    // The ride to the second floor is a leg of its own even when the first floor is empty and
    // passed.
    if (c.deepest == 1) frames += Ride(FloorHeight(0), FloorHeight(1));
    // Counts the whole second stock, so a case that reaches this floor must leave room for it, as
    // 0.25 + 0.5 does.
    if (stock1 > 0 && c.deepest == 1) frames += Transfer(stock1);

    ASSERT_TRUE(test.Tap(elevatorTap));
    test.Step(frames - 1);
    EXPECT_EQ(ElevatorStock(), 0);
    test.Step();
    EXPECT_EQ(ElevatorStock(), taken);
    EXPECT_EQ(FloorStock(0), left0);
    EXPECT_EQ(FloorStock(1), left1);
    EXPECT_FALSE(Elevator().transporting);
  }
}

TEST_F(ElevatorTest, UnderAManagerAnEmptyTripIsFollowedAtOnceByTheNext) {
  AddFloor();
  for (const bool managed : {false, true}) {
    SCOPED_TRACE(managed ? "managed" : "not managed");
    Start();
    if (managed)
      Elevator().managerController->ManagerAssign();
    else
      ASSERT_TRUE(test.Tap(elevatorTap));
    // Two rides and no waits, since the floor has nothing to load.
    const int trip = 2 * Ride(Top(), FloorHeight(0));
    test.Step(trip - 1);
    EXPECT_TRUE(Elevator().transporting) << "back at the top, seen there in the next frame";
    test.Step();
    EXPECT_EQ(Elevator().transporting, managed);
    EXPECT_EQ(ElevatorStock(), 0);
    // The transporting flag alone can't tell a new trip from one that has not ended, so the
    // cabin's position decides.
    if (managed)
      EXPECT_LT(Cabin(), Top()) << "the next trip left in the frame the last one came back";
    else
      EXPECT_EQ(Cabin(), Top());
  }
}

TEST_F(ElevatorTest, WithoutFloorsATapDoesNothing) {
  Start();
  ASSERT_TRUE(test.Tap(elevatorTap));
  EXPECT_FALSE(Elevator().transporting);
  // A few more frames would reveal a trip that started late.
  test.Step(10);
  EXPECT_EQ(Cabin(), Top());
}

TEST_F(ElevatorTest, TheFillGaugeHasAFloorOfThirtyOnceTheCabinHoldsAnything) {
  struct Case {
    float fill;
    float height;
  };
  // The height is the fill times 116, at most 116, and a small positive fill is raised to 30: 0.25
  // gives 29 and shows 30, while 0.3 gives 34.8 and stays. Zero is not raised.
  const Case cases[] = {{0.0f, 0.0f}, {0.1f, 30.0f}, {0.25f, 30.0f}, {0.3f, 34.8f}, {0.5f, 58.0f}, {1.0f, 116.0f}, {1.5f, 116.0f}, {-0.5f, -58.0f}};
  AddFloor();
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    Elevator().FillProduct(c.fill);
    EXPECT_FLOAT_EQ(Elevator().productFill->sizeDelta.y, c.height);
    EXPECT_EQ(Elevator().productFill->sizeDelta.x, 60.0f) << "the width stays";
  }
}

TEST_F(ElevatorTest, ThePickUpEffectShowsWhileAnyWaiterPicksUp) {
  AddFloor();
  Start();
  struct Step {
    int value;
    int count;
  };
  // The steps build on each other in one scene, so their order matters. The count stops at zero,
  // and a surplus -1 is not remembered: after two of them in a row the last +1 still gives 1.
  const Step steps[] = {{-1, 0}, {+1, 1}, {+1, 2}, {-1, 1}, {-1, 0}, {-1, 0}, {+1, 1}};
  for (const Step& step : steps) {
    Elevator().Process(step.value);
    EXPECT_EQ(Elevator().processCount, step.count);
    EXPECT_EQ(Elevator().productFX->activeSelf(), step.count > 0);
  }
}

}  // namespace
