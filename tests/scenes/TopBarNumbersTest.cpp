// The numbers a player reads on the main screen, played through the real scene: the income the
// counter takes in now beside the offline rate, a running x2 boost in that income, the stamina
// meter's explanation, the Slowest mark, and an elevator press whose promised change is what it gives.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "game/data/GameUtilities.h"
#include "game/production/IncomeMeter.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

const std::string incomeLabel = Paths::topBar / "IncomeNow";
const std::string offlineLabel = Paths::topBar / "IdleCash";
constexpr ScenePath info = Paths::info;

class TopBarNumbersTest : public GameSceneTest {
 protected:
  IncomeMeter& Meter() { return *test.scene().Find(Paths::topBar)->GetComponent<IncomeMeter>(); }
  static std::string PerSecond(double rate) { return GameUtilities::Currencies::Convert(rate) + "/s"; }
  // One round of the chain by taps: the floor cooks, the elevator carries, the waiters sell.
  void DeliverByTaps() {
    ASSERT_TRUE(test.Tap(floorTap));
    ASSERT_TRUE(StepUntil([&] { return FloorStock() > 0; }));
    ASSERT_TRUE(test.Tap(elevatorTap));
    ASSERT_TRUE(StepUntil([&] { return ElevatorStock() > 0; }));
    ASSERT_TRUE(test.Tap(restaurantTap));
  }
  // A managed tower of one floor at `level`, run for `seconds`; the income it shows then.
  double ManagedIncome(int32_t level, int32_t adBoostSeconds, double seconds) {
    NewSave();
    AddFloor(level);
    ManageEverything();
    saved.Current().boost.boostRemaining = adBoostSeconds;
    Start();
    test.StepSeconds(seconds);
    return Meter().Rate();
  }
};

TEST_F(TopBarNumbersTest, TheIncomeCountsFromTheFirstDeliveryAndFallsBackWhenDeliveriesStop) {
  AddFloor();
  Start();
  EXPECT_EQ(test.Label(incomeLabel), "Now 0/s");
  EXPECT_EQ(test.Label(offlineLabel), "Offline 0/s") << "nothing is managed";
  DeliverByTaps();
  const double before = Live().cash;
  ASSERT_TRUE(StepUntil([&] { return Live().cash > before; })) << "the tapped chain delivers";
  const double delivered = Live().cash - before;
  test.StepSeconds(1);
  EXPECT_GT(Meter().Rate(), 0);
  EXPECT_EQ(Meter().Rate(), delivered / IncomeMeter::shortestSpan) << "one delivery over the shortest span";
  EXPECT_EQ(test.Label(incomeLabel), "Now " + PerSecond(Meter().Rate()));
  EXPECT_EQ(test.Label(offlineLabel), "Offline 0/s") << "the rate of play is not the offline rate";
  // The waiters go on until the elevator's stock is gone; then nothing more comes in.
  test.StepSeconds(IncomeMeter::window + 60);
  EXPECT_EQ(Meter().Rate(), 0);
  EXPECT_EQ(test.Label(incomeLabel), "Now 0/s");
}

TEST_F(TopBarNumbersTest, ARunningDoubleBoostDoublesTheIncomeShown) {
  const double plain = ManagedIncome(10, 0, 60);
  ASSERT_GT(plain, 0);
  const double boosted = ManagedIncome(10, 3600, 60);
  EXPECT_EQ(boosted, 2 * plain) << "the same deliveries, each paid twice";
  EXPECT_EQ(test.Label(incomeLabel), "Now " + PerSecond(boosted));
  EXPECT_NE(test.Label(incomeLabel), "Now " + PerSecond(plain));
}

TEST_F(TopBarNumbersTest, ATapOnTheStaminaMeterExplainsItAndCountsDownToTheNextPoint) {
  Start();
  EXPECT_TRUE(test.Shown(Paths::topBar / "StaminaIcon"));
  EXPECT_FALSE(test.Shown(info));
  ASSERT_TRUE(test.Tap(Paths::topBar / "StaminaTap"));
  ASSERT_TRUE(test.Shown(info));
  EXPECT_EQ(test.Label(std::string(info) + "/Title"), "Stamina");
  const std::string body = test.Label(std::string(info) + "/Body");
  EXPECT_NE(body.find("Every new kitchen floor takes 5 stamina. You have 10 of 30."), std::string::npos) << body;
  const std::string time = test.Label(Paths::topBar / "StaminaTime");
  EXPECT_NE(body.find("the next in " + time + "."), std::string::npos) << body << " / " << time;
  test.StepSeconds(10);
  const std::string later = test.Label(std::string(info) + "/Body");
  EXPECT_NE(later, body) << "the countdown runs in the open dialog";
  EXPECT_NE(later.find("the next in " + test.Label(Paths::topBar / "StaminaTime") + "."), std::string::npos) << later;
  ASSERT_TRUE(test.Tap(std::string(info) + "/Close"));
  EXPECT_FALSE(test.Shown(info));
  ASSERT_TRUE(test.Tap(Paths::topBar / "IncomeTap"));
  EXPECT_EQ(test.Label(std::string(info) + "/Title"), "Income");
  EXPECT_NE(test.Label(std::string(info) + "/Body").find("It stays 0 until the elevator and the restaurant have managers"),
            std::string::npos);
}

TEST_F(TopBarNumbersTest, TheSlowestStationWearsTheMarkAndItMovesWithUpgrades) {
  struct Case {
    const char* name;
    int32_t floorLevel, elevatorLevel, restaurantLevel;
    std::string marked;
  };
  const Case cases[] = {
      {"the floor", 1, 40, 40, Paths::floor / "Slowest"},
      {"the elevator", 40, 1, 40, Paths::elevator / "Slowest"},
      {"the restaurant", 40, 40, 1, Paths::restaurant / "Slowest"},
  };
  const std::string marks[] = {Paths::floor / "Slowest", Paths::elevator / "Slowest", Paths::restaurant / "Slowest"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewSave();
    AddFloor(c.floorLevel);
    saved.Current().elevator.level = c.elevatorLevel;
    saved.Current().restaurant.level = c.restaurantLevel;
    Start();
    for (const std::string& mark : marks) EXPECT_EQ(test.Shown(mark), mark == std::string(c.marked)) << mark;
  }
  // Raising the slowest (the restaurant, from the last case) far enough hands the mark on.
  Hub().SetCash(1e12);
  ASSERT_TRUE(test.Tap(Paths::restaurant / stationUpgrade));
  ASSERT_TRUE(test.Tap(Paths::restaurantPanel / "StepMax"));
  ASSERT_TRUE(test.Tap(Paths::restaurantPanel / "Upgrade"));
  EXPECT_FALSE(test.Shown(Paths::restaurant / "Slowest"));
  EXPECT_TRUE(test.Shown(Paths::floor / "Slowest") || test.Shown(Paths::elevator / "Slowest"));
}

TEST_F(TopBarNumbersTest, NothingIsMarkedBeforeTheFirstFloor) {
  Start();
  EXPECT_FALSE(test.Shown(Paths::elevator / "Slowest"));
  EXPECT_FALSE(test.Shown(Paths::restaurant / "Slowest"));
}

// The elevator's numbers are those of its last upgrade; a floor bought since makes its trips longer,
// and the next press shows that fall with a minus. Whatever the press shows is what it gives.
TEST_F(TopBarNumbersTest, AnElevatorPressGivesTheChangeItShows) {
  constexpr ScenePath panel = Paths::elevatorPanel;
  AddFloor();
  saved.Current().elevator.level = 20;
  saved.cash = 1e9;
  Start();
  bool sawFall = false;
  for (int press = 0; press < 4; ++press) {
    SCOPED_TRACE(press);
    ASSERT_TRUE(test.Tap(Paths::elevator / stationUpgrade));
    const auto Number = [](const std::string& text) { return std::stod(text.substr(text.find_first_of("-0123456789"))); };
    const double now = Number(test.Label(std::string(panel) + "/Total/Current"));
    const std::string change = test.Label(std::string(panel) + "/Total/Next");
    ASSERT_TRUE(change.starts_with('+') || change.starts_with('-')) << change;
    sawFall |= change.starts_with('-');
    ASSERT_TRUE(test.Tap(std::string(panel) + "/Upgrade"));
    EXPECT_EQ(Number(test.Label(std::string(panel) + "/Total/Current")), now + Number(change)) << change;
    ASSERT_TRUE(test.Tap(std::string(panel) + "/Close"));
    Hub().UnlockKitchen();
  }
  EXPECT_TRUE(sawFall) << "a floor bought since the last press lowers the transport, and the press says so";
}

}  // namespace
