// The production chain played end to end in the real game scene: by taps, and by itself under
// managers, where the wallet grows at the rate of the slowest stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "game/boosts/BoostManager.h"
#include "game/data/GameUtilities.h"
#include "scenes/Layout.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

using ChainTest = GameSceneTest;

// A floor unlocked in a new game, then one tap on each station in turn: every label on the way
// shows where the value is.
TEST_F(ChainTest, TapsMoveOneLoadFromTheStoveToTheWallet) {
  Start();
  GameManager& hub = Hub();
  hub.UnlockKitchen();
  test.Step();
  KitchenData& floor = *Live().Current().kitchen[0];
  const double start = Live().cash;

  ASSERT_TRUE(test.Tap(floorTap));
  ASSERT_TRUE(StepUntil([&] { return floor.cash > 0; }));
  const double cooked = floor.cash;
  const std::string cookedText = GameUtilities::Currencies::Convert(cooked);
  EXPECT_EQ(cooked, hub.kitchenController[0]->kitchenProperties.transporterCapacity);
  ASSERT_LE(cooked, hub.elevator->elevatorProperties.load) << "one trip lifts it";
  ASSERT_LE(cooked, hub.restaurant->restaurantProperties.loadPerWaiter) << "one waiter carries it";
  EXPECT_EQ(test.Label(Paths::floor / "CashText"), cookedText);
  EXPECT_EQ(Live().cash, start);

  ASSERT_TRUE(test.Tap(elevatorTap));
  ASSERT_TRUE(StepUntil([&] { return ElevatorStock() > 0; }));
  EXPECT_EQ(ElevatorStock(), cooked);
  EXPECT_EQ(floor.cash, 0);
  EXPECT_EQ(test.Label(Paths::floor / "CashText"), "0");
  EXPECT_EQ(test.Label(Paths::elevator / "CashText"), cookedText);

  ASSERT_TRUE(test.Tap(restaurantTap));
  ASSERT_TRUE(StepUntil([&] { return Live().cash > start; }));
  const double paid = std::floor(cooked) * BoostManager::instance->totalEffective;
  EXPECT_EQ(Live().cash, start + paid);
  EXPECT_EQ(ElevatorStock(), 0);
  EXPECT_EQ(test.Label(Paths::elevator / "CashText"), "0");
  EXPECT_EQ(test.Label(walletLabel), GameUtilities::Currencies::Convert(start + paid));
  GameObject* jump = test.scene().Find(Paths::restaurant / "JumpCashPosition/JumpCash");
  ASSERT_NE(jump, nullptr);
  EXPECT_TRUE(jump->activeSelf());
  EXPECT_EQ(test.Label(Paths::restaurant / "JumpCashPosition/JumpCash"), GameUtilities::Currencies::Convert(paid));
  test.StepSeconds(Layout::jumpCashClipLength + 0.1);
  EXPECT_FALSE(jump->activeSelf());

  // Without managers nothing moves again by itself.
  test.StepSeconds(30);
  EXPECT_EQ(Live().cash, start + paid);
  EXPECT_EQ(floor.cash, 0);
}

// With a manager everywhere the chain runs by itself. Over ten minutes (after a warm-up that fills
// the chain) the wallet grows at the slowest stage's rate, each stage's rate taken from its
// properties. What the frames explain: every walk, ride and wait ends on a frame boundary, so a
// cycle may run a few frames long; and the window's two ends may each cut one load of the slowest
// stage. What the properties explain: their per-worker rates are rounded to whole numbers.
TEST_F(ChainTest, UnderManagersTheWalletGrowsAtTheSlowestStage) {
  const struct {
    const char* name;
    std::vector<int32_t> floors;
    int32_t elevatorLevel, restaurantLevel;
  } cases[] = {
      {"kitchen slowest", {1}, 60, 60},
      {"kitchen slowest, three floors", {5, 3, 1}, 80, 80},
      {"elevator slowest", {80}, 1, 120},
      {"restaurant slowest", {60, 60, 60}, 120, 1},
  };
  for (const auto& c : cases) {
    NewSave();
    for (const int32_t level : c.floors) AddFloor(level);
    saved.Current().elevator.level = c.elevatorLevel;
    saved.Current().restaurant.level = c.restaurantLevel;
    ManageEverything();
    Start();
    const GameManager& hub = Hub();

    double kitchen = 0;
    for (const KitchenController* floor : hub.kitchenController)
      kitchen += floor->kitchenProperties.totalExtraction * floor->kitchenProperties.transporter;
    const ElevatorProperties& elevator = hub.elevator->elevatorProperties;
    const RestaurantProperties& restaurant = hub.restaurant->restaurantProperties;
    const double waiters = restaurant.transportation * restaurant.waiter;
    // A trip unloads at the top as long as it loaded below: one loading period more than the
    // elevator's transportation counts.
    const double trip = elevator.load / elevator.transportation + elevator.load / elevator.loadingSpeed;
    const double lift = elevator.load / trip;
    const double slowest = std::min({kitchen, lift, waiters});
    const int32_t multiplier = BoostManager::instance->totalEffective;

    test.StepSeconds(120);
    const double before = Live().cash;
    constexpr double window = 600;
    test.StepSeconds(window);
    const double earned = (Live().cash - before) / multiplier;

    const double ideal = slowest * window;
    // One cycle of the slowest stage moves `load` in `cycle` seconds. A worker's and a waiter's
    // rate is a whole number, rounded half to even: each may be off by half a unit a second.
    double load = elevator.load;
    double rounded = 0;  // rates summed into `slowest`
    if (slowest == kitchen) {
      load = 0;
      for (const KitchenController* floor : hub.kitchenController) {
        load += floor->kitchenProperties.transporterCapacity * floor->kitchenProperties.transporter;
        rounded += floor->kitchenProperties.transporter;
      }
    } else if (slowest == waiters) {
      load = restaurant.loadPerWaiter * restaurant.waiter;
      rounded = restaurant.waiter;
    }
    const double rounding = 0.5 * rounded * window;
    const double cycle = load / slowest;
    // Each of a cycle's (at most six) walks, rides and waits may end up to one frame late.
    const double frameShare = 6 * test.delta / cycle;
    EXPECT_LE(earned, ideal + rounding + 2 * load) << c.name;
    EXPECT_GE(earned, ideal * (1 - frameShare) - rounding - 2 * load) << c.name;
    EXPECT_GT(earned, 0) << c.name;
  }
}

}  // namespace
