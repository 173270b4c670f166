// The hub as the game scene starts it and as the other components call it: the start order, the
// wallet, the idle rate, new floors and the tutorial flags.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"
#include "game/production/RestaurantController.h"
#include "game/production/TransporterController.h"
#include "game/production/WaiterController.h"
#include "scenes/Layout.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

using HubStartTest = GameSceneTest;
using HubWalletTest = GameSceneTest;
using HubIdleRateTest = GameSceneTest;
using HubUnlockTest = GameSceneTest;
using HubTutorialTest = GameSceneTest;

// The hub's controllers, the live save and the scene's children must describe the same three
// floors, so the levels 1, 3 and 7 differ and a mix-up would show. Managers are assigned although
// the saved idle rate is expected back, which makes a recomputation at start visible.
TEST_F(HubStartTest, BuildsOneFloorPerSavedFloorNewestFirstAndShowsTheSavedNumbers) {
  for (const int32_t level : {1, 3, 7}) AddFloor(level);
  saved.cash = 12345;
  saved.Current().idleCash = 1500;
  ManageEverything();
  Start();

  GameManager& hub = Hub();
  ASSERT_EQ(hub.kitchenController.size(), 3u);
  // The content holds the barrier plus one child per floor, hence four children for three floors.
  GameObject& content = *test.scene().Find(Paths::kitchenContent);
  ASSERT_EQ(content.childCount(), 4u);
  EXPECT_EQ(content.GetChild(0).name, "Barrier");
  for (size_t i = 0; i < 3; ++i) {
    KitchenController& floor = *hub.kitchenController[i];
    // Sibling order runs against controller order: controller 0 is child 3 and controller 2 is
    // child 1, directly behind the barrier. Height follows the controller index instead, each
    // later floor lying one floorDistance lower.
    EXPECT_EQ(&floor.gameObject(), &content.GetChild(3 - i)) << "floor " << i;
    // Compared by address, not by value: the floor must work on the live save's own entry, or its
    // changes would miss what gets saved.
    EXPECT_EQ(floor.kitchenData, Live().Current().kitchen[i].get());
    EXPECT_FLOAT_EQ(floor.gameObject().position().y, Layout::restaurantY - Layout::floorDistance * (1 + i));
  }
  // The elevator points at the hub's own list rather than at a copy, so a floor appended later is
  // visible to it without being handed over.
  EXPECT_EQ(hub.elevator->kitchenController, &hub.kitchenController);
  EXPECT_EQ(hub.elevator->elevatorData, &Live().Current().elevator);
  EXPECT_EQ(hub.restaurant->restaurantData, &Live().Current().restaurant);

  // 12345 is cut to three significant digits with a suffix, giving 12.3K. The wallet and the shop
  // have separate labels, and both must be filled at start.
  EXPECT_EQ(test.Label(Paths::wallet), "12.3K");
  EXPECT_EQ(test.Label(Paths::shop / "Cash"), "12.3K");
  const std::string diamonds = Number::ToText(Shipped().general.startDiamond);
  EXPECT_EQ(test.Label(Paths::walletDiamonds), diamonds);
  EXPECT_EQ(test.Label(Paths::shop / "Diamond"), diamonds);
  // The saved rate stands at start even though the managers would give another.
  EXPECT_EQ(test.Label(Paths::topBar / "IdleCash"), "Offline 1.5K/s");
  EXPECT_EQ(Live().Current().idleCash, 1500);
}

TEST_F(HubStartTest, SavedManagersStartTheirStationsAtStart) {
  for (const bool managed : {false, true}) {
    // A new save for each pass, so that the second one starts with two floors and not with the
    // first pass's two as well.
    NewSave();
    AddFloor();
    AddFloor();
    if (managed) ManageEverything();
    Start();
    for (const KitchenController* floor : Hub().kitchenController) {
      EXPECT_EQ(floor->managerController->hasManager, managed);
      // isIdle is the inverse of working: with a manager the workers must already be busy once
      // Start returns, without any tap.
      for (const TransporterController* worker : floor->transporterController) EXPECT_EQ(worker->isIdle, !managed);
    }
    EXPECT_EQ(Hub().elevator->transporting, managed);
    for (const WaiterController* waiter : Hub().restaurant->waiterController) EXPECT_EQ(waiter->isIdle, !managed);
  }
}

// The amount is rounded towards minus infinity before it is added: 12.9 gives 12, but -12.9 gives
// -13 and -0.5 costs a full 1. NaN and infinity change nothing. The balance may go below zero, as
// the row of -2147483648 on a wallet of 1000 shows.
TEST_F(HubWalletTest, SetCashAddsTheWholePartAndTellsEverySubscriberInOrder) {
  constexpr double start = 1000;
  const struct {
    double amount;
    // What the wallet should gain, which is the amount's floor or 0 for an amount that is not
    // finite.
    double change;
  } cases[] = {
      {12.9, 12},
      {-12.9, -13},
      {0.5, 0},
      {-0.5, -1},
      {2147483647.9, 2147483647},
      {-2147483648.0, -2147483648.0},
      // Beyond 32 bits the whole part is added in double precision.
      {3e12 + 0.75, 3e12},
      {-5e9 - 0.25, -5e9 - 1},
      {1e300, 1e300},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
  };
  saved.cash = start;
  for (const auto& c : cases) {
    // Starting inside the loop puts the wallet back to 1000, so the cases do not add up. It also
    // gives a hub without the previous case's subscribers, which hold a reference to a list that
    // no longer exists.
    Start();
    std::vector<std::pair<int, double>> heard;
    Hub().onCashChange.Subscribe([&](double cash) { heard.emplace_back(1, cash); });
    Hub().onCashChange.Subscribe([&](double cash) { heard.emplace_back(2, cash); });
    Hub().SetCash(c.amount);
    // Exact comparison works here: the sums up to 3e12 are whole numbers a double holds exactly,
    // and at 1e300 the 1000 is absorbed on both sides.
    const double expected = start + c.change;
    EXPECT_EQ(Live().cash, expected) << c.amount;
    const std::vector<std::pair<int, double>> inOrder = {{1, expected}, {2, expected}};
    // Both subscribers hear the new balance, not the difference, and they hear it even when the
    // change is 0, as for 0.5 or NaN.
    EXPECT_EQ(heard, inOrder) << c.amount;
    EXPECT_EQ(test.Label(Paths::wallet), GameUtilities::Currencies::Convert(expected));
  }
}

TEST_F(HubWalletTest, SetDiamondAddsAndShowsThePlainNumber) {
  saved.diamond = 30;
  Start();
  Hub().SetDiamond(1234);
  Hub().SetDiamond(-4);
  // 30 + 1234 - 4 = 1260. Unlike cash, the count is shown without a suffix, so it reads 1260 and
  // not 1.26K.
  EXPECT_EQ(Live().diamond, 30 + 1230);
  EXPECT_EQ(test.Label(Paths::walletDiamonds), "1260");
  EXPECT_EQ(test.Label(Paths::shop / "Diamond"), "1260");
}

TEST_F(HubWalletTest, SetDiamondTellsEverySubscriberTheNewCountInOrder) {
  saved.diamond = 30;
  Start();
  std::vector<std::pair<int, int32_t>> heard;
  Hub().onDiamondChange.Subscribe([&](int32_t diamond) { heard.emplace_back(1, diamond); });
  Hub().onDiamondChange.Subscribe([&](int32_t diamond) { heard.emplace_back(2, diamond); });
  Hub().SetDiamond(1234);
  Hub().SetDiamond(-4);
  // The first change reaches both subscribers before the second one starts, so the totals come in
  // pairs: 1264 twice, then 1260 twice.
  const std::vector<std::pair<int, int32_t>> inOrder = {{1, 1264}, {2, 1264}, {1, 1260}, {2, 1260}};
  EXPECT_EQ(heard, inOrder);
}

// Every label showing the wallet follows every change of it, whichever panel it sits in.
TEST_F(HubWalletTest, TheTopBarAndTheShopShowTheWalletAfterEachChange) {
  saved.cash = 1000;
  saved.diamond = 30;
  Start();
  // The steps build on each other and must keep their order: cash goes 1000, 12500, 500 and
  // diamonds 30, 100, 1. Each row names both labels, so a change of one currency that disturbs the
  // other is noticed.
  const struct {
    const char* change;
    std::function<void()> apply;
    const char* cash;
    const char* diamond;
  } steps[] = {
      {"cash gained", [this] { Hub().SetCash(11500); }, "12.5K", "30"},
      {"cash paid", [this] { Hub().SetCash(-12000); }, "500", "30"},
      {"diamonds gained", [this] { Hub().SetDiamond(70); }, "500", "100"},
      {"diamonds paid", [this] { Hub().SetDiamond(-99); }, "500", "1"},
  };
  for (const auto& step : steps) {
    step.apply();
    for (const char* panel : {"Canvas/TopBar/", "Canvas/Shop/"}) {
      EXPECT_EQ(test.Label(std::string(panel) + "Cash"), step.cash) << step.change << " " << panel;
      EXPECT_EQ(test.Label(std::string(panel) + "Diamond"), step.diamond) << step.change << " " << panel;
    }
  }
}

// The idle rate from the stations' own numbers: a share of the slowest stage, counted over the
// managed floors, and only when the elevator and the restaurant are both managed.
TEST_F(HubIdleRateTest, FollowsTheSlowestManagedStage) {
  const struct {
    const char* name;
    std::vector<int32_t> floors;
    bool floorsManaged, elevatorManaged, restaurantManaged;
    int32_t elevatorLevel, restaurantLevel;
    // The stage expected to limit the rate. The enum sits in an unnamed struct, so the rows reach
    // its values through decltype, which evaluates nothing and may therefore name the array inside
    // its own initializer.
    enum { Zero, Kitchen, Elevator, Restaurant } bound;
  } cases[] = {
      {"no elevator manager", {1, 1}, true, false, true, 1, 1, decltype(cases[0].bound)::Zero},
      {"no restaurant manager", {1, 1}, true, true, false, 1, 1, decltype(cases[0].bound)::Zero},
      {"no managed floor", {1, 1}, false, true, true, 1, 1, decltype(cases[0].bound)::Zero},
      {"kitchen slowest", {1}, true, true, true, 200, 200, decltype(cases[0].bound)::Kitchen},
      {"elevator slowest", {300, 300, 300}, true, true, true, 1, 400, decltype(cases[0].bound)::Elevator},
      {"restaurant slowest", {300, 300, 300}, true, true, true, 400, 1, decltype(cases[0].bound)::Restaurant},
  };
  for (const auto& c : cases) {
    NewSave();
    for (const int32_t level : c.floors) {
      const KitchenData& floor = AddFloor(level);
      if (c.floorsManaged) AssignManager(Location::Kitchen, floor.floor);
    }
    if (c.elevatorManaged) AssignManager(Location::Elevator);
    if (c.restaurantManaged) AssignManager(Location::Restaurant);
    saved.Current().elevator.level = c.elevatorLevel;
    saved.Current().restaurant.level = c.restaurantLevel;
    Start();
    // -1 marks that no notification came; 0 would not do, because it is a valid rate in the first
    // three cases.
    double heard = -1;
    Hub().onIdleCashChange.Subscribe([&](double rate) { heard = rate; });
    Hub().IdleCashCompute();

    double kitchen = 0;
    // The kitchen stage is the sum over the floors, while the elevator and the restaurant count
    // once each. Summing without asking for managers is fine here, since the cases that use the
    // sum have every floor managed.
    for (const KitchenController* floor : Hub().kitchenController) kitchen += floor->kitchenProperties.totalExtraction;
    const double elevator = Hub().elevator->elevatorProperties.transportation;
    const double restaurant = Hub().restaurant->restaurantProperties.transportation;
    double bottleneck = 0;
    // Each branch also checks that the named stage really is the slowest under the current tuning.
    // If the balance numbers shift, the case fails here instead of quietly testing another stage.
    switch (c.bound) {
      case decltype(c.bound)::Zero: break;
      case decltype(c.bound)::Kitchen: bottleneck = kitchen; EXPECT_LT(kitchen, std::min(elevator, restaurant)); break;
      case decltype(c.bound)::Elevator: bottleneck = elevator; EXPECT_LT(elevator, std::min(kitchen, restaurant)); break;
      case decltype(c.bound)::Restaurant: bottleneck = restaurant; EXPECT_LT(restaurant, std::min(kitchen, elevator)); break;
    }
    // The setting is a percentage, and halves go to the even neighbour: a bottleneck of 25 at 10
    // percent is 2.5 and becomes 2.
    const double rate = Number::RoundHalfEven(bottleneck / 100.0 * Shipped().general.idleCashRate);
    EXPECT_EQ(Live().Current().idleCash, rate) << c.name;
    EXPECT_EQ(heard, rate) << c.name;
    EXPECT_EQ(test.Label(Paths::topBar / "IdleCash"), "Offline " + GameUtilities::Currencies::Convert(rate) + "/s") << c.name;
    if (c.bound != decltype(c.bound)::Zero) {
      EXPECT_GT(rate, 0) << c.name;
    }
  }
}

TEST_F(HubUnlockTest, AddsALevelOneFloorAtTheEndAndStartsAManagedElevatorOnlyForTheFirst) {
  for (const bool elevatorManaged : {false, true}) {
    NewSave();
    if (elevatorManaged) AssignManager(Location::Elevator);
    // An arbitrary rate that acts as a marker: if unlocking recomputed it, 42 would be gone at the
    // end.
    saved.Current().idleCash = 42;
    Start();
    // Even a managed elevator stands still while there is no floor to serve; the first unlock is
    // what sets it going.
    ASSERT_FALSE(Hub().elevator->transporting);

    Hub().UnlockKitchen();
    EXPECT_EQ(Hub().elevator->transporting, elevatorManaged);
    test.Step();
    Hub().UnlockKitchen();

    const auto& kitchen = Live().Current().kitchen;
    ASSERT_EQ(kitchen.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
      EXPECT_EQ(kitchen[i]->level, 1);
      EXPECT_EQ(kitchen[i]->floor, i);
      EXPECT_EQ(kitchen[i]->cash, 0);
      // Checked after both unlocks, so the first floor's pointer must have survived the list
      // growing by the second.
      EXPECT_EQ(Hub().kitchenController[i]->kitchenData, kitchen[i].get());
    }
    // The second floor takes child 1, in front of the first one, which keeps the same newest-first
    // order as a start from a save.
    EXPECT_EQ(test.scene().Find(Paths::kitchenContent)->GetChild(1).GetComponent<KitchenController>(),
              Hub().kitchenController[1]);
    // A new floor is no reason to recompute the idle rate.
    EXPECT_EQ(Live().Current().idleCash, 42);
    EXPECT_EQ(test.Label(Paths::topBar / "IdleCash"), "Offline 42/s");
  }
}

TEST_F(HubTutorialTest, AStepFinishedTwiceIsRecordedOnce) {
  saved.tutorialCompleted = {};
  Start();
  EXPECT_FALSE(Hub().IsDoneTutorial(3));
  Hub().TutorialDone(3);
  Hub().TutorialDone(3);
  Hub().TutorialDone(1);
  EXPECT_TRUE(Hub().IsDoneTutorial(3));
  EXPECT_TRUE(Hub().IsDoneTutorial(1));
  EXPECT_FALSE(Hub().IsDoneTutorial(2));
  // Steps are kept in the order they were finished, not sorted, and the repeated 3 leaves no
  // second entry.
  EXPECT_EQ(Live().tutorialCompleted, (std::vector<int32_t>{3, 1}));
}

TEST_F(HubTutorialTest, TheFirstHintShowsWhileItsStepIsOpen) {
  for (const bool done : {false, true}) {
    saved.tutorialCompleted = done ? std::vector<int32_t>{1} : std::vector<int32_t>{};
    Start();
    // The hint is looked up and dereferenced in both passes, so a finished step must switch the
    // object off, not remove it. activeSelf reads its own switch, whatever its parents' state.
    EXPECT_EQ(test.scene().Find(Paths::barrier / "tutorial_1")->activeSelf(), !done);
  }
}

}  // namespace
