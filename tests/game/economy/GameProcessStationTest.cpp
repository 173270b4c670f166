// Station rules of GameProcess: floor prices, kitchen/elevator/restaurant properties, upgrade
// prices, the affordable-levels count, bonus levels and instant cash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/economy/GameProcess.h"

namespace {

// Kitchen values as the examples state them; the rest are ordinary tuning values of our own.
Configuration StationConfiguration() {
  Configuration c;
  auto& k = c.kitchen;
  k.maxLevel = 800;
  k.barrierStep = 5;
  k.baseUnlockPrice = 100;
  k.minSuperCashUnlock = 10;
  k.maxSuperCashUnlock = 500;
  k.baseCookingTime = 2;
  k.baseWalkingSpeed = 1.5f;
  k.unlockPriceFactor = 1.5f;
  k.upgradePriceFactor = 15;
  k.upgradeBonusFactor = 10;
  k.unlockBarrierFactor = 2;
  k.transporterCapacityFactor = 1.2f;
  k.bonusTransporterLevel = {10, 25, 50};
  k.bonus = {{10, 5}, {25, 10}, {50, 20}};
  auto& e = c.elevator;
  e.maxLevel = 400;
  e.baseUpgradePrice = 100;
  e.loadFactor = 20;
  e.baseLoadingTime = 2;
  e.baseMovementSpeed = 1;
  e.upgradePriceFactor = 10;
  e.movementSpeedFactor = 2.5f;
  e.upgradeLoadBonusFactor = 10;
  e.bonus = {{10, 5}, {25, 10}};
  auto& r = c.restaurant;
  r.maxLevel = 400;
  r.baseUpgradePrice = 100;
  r.baseLoadingTime = 2;
  r.baseWalkingSpeed = 1.5f;
  r.loadFactor = 50;
  r.upgradePriceFactor = 10;
  r.upgradeLoadBonusFactor = 10;
  r.bonusWaiterLevel = {5, 20};
  r.bonus = {{15, 7}};
  c.general.baseInstantCoin = 50;
  c.general.instantCoinTime = 3600;
  return c;
}

class GameProcessStation : public ::testing::Test {
 protected:
  GameProcessStation() { rules.configuration = &config; }
  Configuration config = StationConfiguration();
  GameProcess rules;
};

constexpr Location unknownLocation = static_cast<Location>(7);

TEST_F(GameProcessStation, FloorPriceGrowsPerFloorAndPerBarrier) {
  EXPECT_EQ(rules.GetFloorPrice(0), 100);
  EXPECT_EQ(rules.GetFloorPrice(1), 150);
  EXPECT_EQ(rules.GetFloorPrice(4), 506);   // 506.25
  EXPECT_EQ(rules.GetFloorPrice(5), 1519);  // 1.5^5 * 100 * 2 = 1518.75
  EXPECT_EQ(rules.GetFloorPrice(10), 23066);  // 1.5^10 * 100 * 4 = 23066.015625
}

TEST_F(GameProcessStation, DiamondFloorPriceIsMinutesOfIdleIncomeWithinBounds) {
  EXPECT_EQ(rules.GetFloorPrice(5, 1.0), 25);    // 1519 / 60 = 25.3, truncated
  EXPECT_EQ(rules.GetFloorPrice(5, 0.5), 50);    // 50.6
  EXPECT_EQ(rules.GetFloorPrice(20, 1.0), 500);  // 88673 minutes, capped at the maximum
  EXPECT_EQ(rules.GetFloorPrice(0, 100.0), 10);  // below the minimum
  EXPECT_EQ(rules.GetFloorPrice(3, 0.0), 10);    // infinity converts to the lowest int32, raised to the minimum
  config.kitchen.minSuperCashUnlock = 600;       // bounds crossed: the minimum wins
  EXPECT_EQ(rules.GetFloorPrice(20, 1.0), 600);
}

TEST_F(GameProcessStation, KitchenPropertiesAtTheFirstLevel) {
  const KitchenProperties p = rules.GetKitchenProperties(2.0f, 0, 1, 1.0f);
  EXPECT_EQ(p.transporter, 1);
  EXPECT_EQ(p.transporterCapacity, 120);
  EXPECT_EQ(p.workingSpeed, 60);
  EXPECT_EQ(p.walkingSpeed, 1.5f);
  EXPECT_EQ(p.totalExtraction, 26);  // 120 / (2 + 4 / 1.5) = 25.71...
}

TEST_F(GameProcessStation, KitchenPropertiesAtLevelTen) {
  const KitchenProperties p = rules.GetKitchenProperties(2.0f, 0, 10, 1.0f);
  EXPECT_EQ(p.transporter, 2);
  EXPECT_EQ(p.transporterCapacity, 283);  // 120 * 1.1^9 = 282.95...
  EXPECT_EQ(p.workingSpeed, 142);         // 141.5 rounds to the even 142
  EXPECT_EQ(p.totalExtraction, 61);
}

TEST_F(GameProcessStation, KitchenCapacityShrinksByTheCapacityFactorPerFloorAgainstThePrice) {
  // Floor 1: 150 * (1.2 / 1.2) = 150; floor 5: 1519 * 1.2^-4 = 732.5...; the multiplier scales last.
  EXPECT_EQ(rules.GetKitchenProperties(2.0f, 1, 1, 1.0f).transporterCapacity, 150);
  EXPECT_EQ(rules.GetKitchenProperties(2.0f, 5, 1, 1.0f).transporterCapacity, 733);
  EXPECT_EQ(rules.GetKitchenProperties(2.0f, 0, 1, 2.5f).transporterCapacity, 300);
}

TEST_F(GameProcessStation, WorkersAndWaitersGrowAtTheirBonusLevels) {
  struct Case { int32_t level; int32_t transporters; int32_t waiters; };
  for (const Case& c : std::vector<Case>{{1, 1, 1}, {4, 1, 1}, {5, 1, 2}, {9, 1, 2}, {10, 2, 2},
                                         {20, 2, 3}, {25, 3, 3}, {50, 4, 3}, {400, 4, 3}}) {
    EXPECT_EQ(rules.GetKitchenProperties(2.0f, 0, c.level, 1.0f).transporter, c.transporters) << c.level;
    EXPECT_EQ(rules.GetRestaurantProperties(2.0f, c.level).waiter, c.waiters) << c.level;
  }
  config.kitchen.bonusTransporterLevel.clear();
  config.restaurant.bonusWaiterLevel.clear();
  EXPECT_EQ(rules.GetKitchenProperties(2.0f, 0, 400, 1.0f).transporter, 1);
  EXPECT_EQ(rules.GetRestaurantProperties(2.0f, 400).waiter, 1);
}

TEST_F(GameProcessStation, ElevatorPropertiesAtTheFirstLevel) {
  const ElevatorProperties p = rules.GetElevatorProperties(2.0f, 1);
  EXPECT_EQ(p.load, 120);  // 1.2 * 100
  EXPECT_EQ(p.loadingSpeed, 60);
  EXPECT_EQ(p.movementSpeed, 1.02f);  // the float of 1.025 lies just below it
  EXPECT_EQ(p.transportation, 20);    // 120 / (2 + 4 / 1.02) = 20.26
}

TEST_F(GameProcessStation, RestaurantPropertiesAtTheFirstLevel) {
  const RestaurantProperties p = rules.GetRestaurantProperties(2.0f, 1);
  EXPECT_EQ(p.loadPerWaiter, 50);  // 50 percent of 100, no 100 added
  EXPECT_EQ(p.loadingSpeed, 25);
  EXPECT_EQ(p.walkingSpeed, 1.5f);
  EXPECT_EQ(p.transportation, 7);  // two loading periods: 50 / (2 * 2 + 4 / 1.5) = 7.4999999
}

// Values where evaluating in double instead of float, or rounding halves away from zero instead of
// to even, gives a different answer. Each expected value follows the exact rule.
TEST_F(GameProcessStation, PrecisionAndRoundingCases) {
  using Rule = std::function<double(const GameProcess&)>;
  struct Case { const char* what; Rule value; double expected; };
  const std::vector<Case> cases = {
      // u = 1.1f; with u in double (1.1) the capacity is 58844.
      {"kitchen capacity, floor 0 level 66",
       [](const GameProcess& g) { return g.GetKitchenProperties(2.0f, 0, 66, 1.0f).transporterCapacity; }, 58845},
      // 145 / 2 = 72.5: halves away from zero give 73.
      {"kitchen working speed, floor 0 level 3",
       [](const GameProcess& g) { return g.GetKitchenProperties(2.0f, 0, 3, 1.0f).workingSpeed; }, 72},
      // The walk term f32(4 / 1.5) = 2.6666667; in double (2.666...6) the rate is 5110218.
      {"kitchen total extraction, floor 0 level 129",
       [](const GameProcess& g) { return g.GetKitchenProperties(2.0f, 0, 129, 1.0f).totalExtraction; }, 5110217},
      // With the walk term in double, 50 / 6.666... is exactly 7.5 and rounds to 8.
      {"restaurant transportation, level 1",
       [](const GameProcess& g) { return g.GetRestaurantProperties(2.0f, 1).transportation; }, 7},
      // m = 1.125 exactly: 112.5 rounds to even 112; halves away from zero give 1.13.
      {"elevator movement speed, level 5",
       [](const GameProcess& g) { return g.GetElevatorProperties(2.0f, 5).movementSpeed; }, 1.12f},
      // m = f32(1.175) = 1.17499995; computing m in double (1.175) gives 1.18.
      {"elevator movement speed, level 7",
       [](const GameProcess& g) { return g.GetElevatorProperties(2.0f, 7).movementSpeed; }, 1.17f},
      // m = f32(1.225) = 1.22500002; scaling by 100 in float gives exactly 122.5 and 1.22.
      {"elevator movement speed, level 9",
       [](const GameProcess& g) { return g.GetElevatorProperties(2.0f, 9).movementSpeed; }, 1.23f},
      // r = 1.15f; with r in double (1.15) the price is 46850.
      {"kitchen upgrade price, level 44 step 1",
       [](const GameProcess& g) { return g.GetUpgradePrice(44, 1, 0, Location::Kitchen, 0); }, 46849},
      // B * S ends in exactly .5: halves away from zero give 1052584517971123.
      {"kitchen upgrade price, level 193 step 10",
       [](const GameProcess& g) { return g.GetUpgradePrice(193, 10, 0, Location::Kitchen, 0); },
       1052584517971122},
      // Wallets a hair from a whole number of levels, where the base of the logarithm matters
      // (glibc's log): log2(x) / log2(r) gives 5 here, and log10(x) / log10(r) gives 9 below.
      {"elevator levels bought at level 1 for 848.71715107391014",
       [](const GameProcess& g) { return g.GetMaxUpgradeLevel(848.71715107391014, 0, 1, Location::Elevator, 0); }, 6},
      {"elevator levels bought at level 1 for 1493.7426099247371",
       [](const GameProcess& g) { return g.GetMaxUpgradeLevel(1493.7426099247371, 0, 1, Location::Elevator, 0); }, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value(rules), c.expected) << c.what;
}

TEST_F(GameProcessStation, UpgradePriceIsTheSumOfSinglePricesLessTheReduction) {
  EXPECT_EQ(rules.GetUpgradePrice(1, 1, 0, Location::Elevator, 0), 110);
  EXPECT_EQ(rules.GetUpgradePrice(1, 10, 0, Location::Elevator, 0), 1753);
  EXPECT_EQ(rules.GetUpgradePrice(1, 1, 20, Location::Elevator, 0), 88);
  EXPECT_DOUBLE_EQ(rules.GetUpgradePrice(1, 1, 35, Location::Elevator, 0), 71.5);  // not rounded again
  EXPECT_EQ(rules.GetUpgradePrice(1, 1, 0, Location::Restaurant, 0), 110);
  EXPECT_EQ(rules.GetUpgradePrice(1, 1, 0, Location::Kitchen, 5), 1747);  // 1519 * 1.15
  EXPECT_EQ(rules.GetUpgradePrice(3, 0, 0, Location::Elevator, 0), 0);    // no levels, no price
}

TEST_F(GameProcessStation, MaxUpgradeLevelExamplesAndCap) {
  EXPECT_EQ(rules.GetMaxUpgradeLevel(109, 0, 1, Location::Elevator, 0), 0);
  EXPECT_EQ(rules.GetMaxUpgradeLevel(110, 0, 1, Location::Elevator, 0), 1);
  EXPECT_EQ(rules.GetMaxUpgradeLevel(1000, 0, 1, Location::Elevator, 0), 6);
  EXPECT_EQ(rules.GetMaxUpgradeLevel(88, 20, 1, Location::Elevator, 0), 1);  // the reduced price is what counts
  EXPECT_EQ(rules.GetMaxUpgradeLevel(1e300, 0, 1, Location::Elevator, 0), 399);
  EXPECT_EQ(rules.GetMaxUpgradeLevel(1e300, 0, 395, Location::Restaurant, 0), 5);
  EXPECT_EQ(rules.GetMaxUpgradeLevel(1e300, 0, 800, Location::Kitchen, 3), 0);
}

// A reduction is a share of the price, and the levels a wallet buys lie between none and those left,
// whatever the wallet, the reduction or a saved level above the maximum (a lowered tuning).
TEST_F(GameProcessStation, OutOfRangeReductionsWalletsAndLevelsStayInBounds) {
  EXPECT_EQ(rules.GetUpgradePrice(1, 1, 150, Location::Elevator, 0), 0) << "more than the whole price off";
  EXPECT_EQ(rules.GetUpgradePrice(1, 1, -20, Location::Elevator, 0), 110) << "a negative share adds nothing";
  const int32_t top = rules.GetMaxLevel(Location::Elevator);
  struct Case {
    const char* name;
    double cash;
    int32_t reduce;
    int32_t level;
    int32_t expected;
  };
  const Case cases[] = {
      {"an empty wallet over a free price buys every level left", 0, 100, 1, top - 1},
      {"a wallet over a free price buys every level left", 1000, 100, 1, top - 1},
      {"a reduction past the whole price", 1000, 250, 1, top - 1},
      {"a debt", -50, 0, 1, 0},
      {"at the maximum", 1e300, 0, top, 0},
      {"above the maximum", 1e300, 0, top + 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules.GetMaxUpgradeLevel(c.cash, c.reduce, c.level, Location::Elevator, 0), c.expected) << c.name;
}

// A price past the double range is never affordable, with or without a reduction: at factor 100 the
// elevator's prices overflow from level 1019 on, and no wallet buys a level there.
TEST_F(GameProcessStation, APriceTooLargeToRepresentIsNeverFree) {
  config.elevator.upgradePriceFactor = 100;
  config.elevator.maxLevel = 1200;
  for (const int32_t reduce : {0, 20, 100}) {
    SCOPED_TRACE(reduce);
    EXPECT_EQ(rules.GetUpgradePrice(1019, 1, reduce, Location::Elevator, 0), INFINITY);
    EXPECT_EQ(rules.GetUpgradePrice(1000, 100, reduce, Location::Elevator, 0), INFINITY);
    EXPECT_EQ(rules.GetMaxUpgradeLevel(1e308, reduce, 1019, Location::Elevator, 0), 0);
    EXPECT_EQ(rules.GetMaxUpgradeLevel(0, reduce, 1100, Location::Elevator, 0), 0);
  }
  EXPECT_TRUE(std::isfinite(rules.GetUpgradePrice(1000, 1, 0, Location::Elevator, 0)));
}

// The largest n whose summed price the wallet covers, capped by the levels left.
int32_t AffordableBySumming(const GameProcess& g, double cash, int32_t reduce, int32_t level, Location location,
                            int32_t floor) {
  int32_t n = 0;
  while (level + n < g.GetMaxLevel(location) && g.GetUpgradePrice(level, n + 1, reduce, location, floor) <= cash) ++n;
  return n;
}

struct Station { Location location; int32_t level; int32_t floor; int32_t reduce; };
const std::vector<Station> sweepStations = {
    {Location::Kitchen, 1, 0, 0},     {Location::Kitchen, 8, 0, 20},    {Location::Kitchen, 50, 12, 0},
    {Location::Kitchen, 790, 3, 35},  {Location::Elevator, 1, 0, 0},    {Location::Elevator, 8, 0, 0},
    {Location::Elevator, 120, 0, 20}, {Location::Elevator, 390, 0, 0},  {Location::Restaurant, 2, 0, 35},
    {Location::Restaurant, 60, 0, 0}, {Location::Restaurant, 396, 0, 20}};

// Away from the price boundaries (wallets halfway between two summed prices) the closed form and
// the summed prices agree exactly, including the cap at maxLevel.
TEST_F(GameProcessStation, MaxUpgradeLevelAgreesWithUpgradePriceBetweenBoundaries) {
  for (const Station& s : sweepStations) {
    for (int32_t n = 0; n <= 30; ++n) {
      const double low = n == 0 ? 0.0 : rules.GetUpgradePrice(s.level, n, s.reduce, s.location, s.floor);
      const double cash = (low + rules.GetUpgradePrice(s.level, n + 1, s.reduce, s.location, s.floor)) / 2;
      const int32_t expected = std::min(n, rules.GetMaxLevel(s.location) - s.level);
      EXPECT_EQ(rules.GetMaxUpgradeLevel(cash, s.reduce, s.level, s.location, s.floor), expected)
          << static_cast<int>(s.location) << " level " << s.level << " cash " << cash;
      EXPECT_EQ(AffordableBySumming(rules, cash, s.reduce, s.level, s.location, s.floor), expected);
    }
  }
}

// Near a boundary the two can differ: the summed price is rounded to a whole number once, while the
// closed form multiplies the rounded single price by the unrounded series and never rounds. They
// never differ by more than one level.
TEST_F(GameProcessStation, MaxUpgradeLevelIsWithinOneLevelOfUpgradePriceAtBoundaries) {
  for (const Station& s : sweepStations) {
    for (int32_t n = 1; n <= 30; ++n) {
      const double boundary = rules.GetUpgradePrice(s.level, n, s.reduce, s.location, s.floor);
      for (const double cash : {boundary * 0.998, std::nextafter(boundary, 0.0), boundary, boundary + 0.5,
                                boundary * 1.002}) {
        const int32_t closedForm = rules.GetMaxUpgradeLevel(cash, s.reduce, s.level, s.location, s.floor);
        const int32_t summed = AffordableBySumming(rules, cash, s.reduce, s.level, s.location, s.floor);
        EXPECT_LE(std::abs(closedForm - summed), 1) << static_cast<int>(s.location) << " level " << s.level
                                                    << " cash " << cash;
      }
    }
  }
}

// Cases near a boundary where the closed form and the summed prices disagree, kept as they are.
TEST_F(GameProcessStation, MaxUpgradeLevelDisagreementsAtBoundaries) {
  struct Case {
    const char* why;
    double cash;
    int32_t level;
    Location location;
    int32_t closedForm;
    int32_t summed;
  };
  const std::vector<Case> cases = {
      // Two kitchen levels sum to 247.2499 and round down to 247; the closed form wants 247.2499.
      {"summed price rounded down", 247, 1, Location::Kitchen, 1, 2},
      // Six kitchen levels sum to 1006.68 and round up to 1007; the closed form takes 1006.68.
      {"summed price rounded up", std::nextafter(1007.0, 0.0), 1, Location::Kitchen, 6, 5},
      // The elevator's single price at level 8 is 214.36, rounded to 214: every further level of
      // the closed form is 0.36 times r^k too cheap, so 9 levels (2911) look affordable at 2906.4.
      {"single price rounded down", 2906.4, 8, Location::Elevator, 9, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules.GetMaxUpgradeLevel(c.cash, 0, c.level, c.location, 0), c.closedForm) << c.why;
    EXPECT_EQ(AffordableBySumming(rules, c.cash, 0, c.level, c.location, 0), c.summed) << c.why;
  }
}

TEST_F(GameProcessStation, MaxLevelPerLocation) {
  EXPECT_EQ(rules.GetMaxLevel(Location::Kitchen), 800);
  EXPECT_EQ(rules.GetMaxLevel(Location::Elevator), 400);
  config.restaurant.maxLevel = 300;
  EXPECT_EQ(rules.GetMaxLevel(Location::Restaurant), 300);
  EXPECT_EQ(rules.GetMaxLevel(unknownLocation), 800);
}

TEST_F(GameProcessStation, BonusLevelsAroundTheKitchenTable) {
  // Kitchen bonus levels 10 (5 diamonds), 25 (10), 50 (20).
  struct Case { int32_t level; int32_t next; int32_t last; };
  constexpr int32_t none = GameProcess::noNextBonus;
  for (const Case& c : std::vector<Case>{{1, 10, 0}, {9, 10, 0}, {10, 25, 10}, {24, 25, 10}, {25, 50, 25},
                                         {49, 50, 25}, {50, none, 0}, {800, none, 0}}) {
    EXPECT_EQ(rules.GetNextBonusAtLevel(c.level, Location::Kitchen), c.next) << c.level;
    EXPECT_EQ(rules.GetLastBonusAtLevel(c.level, Location::Kitchen), c.last) << c.level;
  }
}

TEST_F(GameProcessStation, DiamondBonusSumsTheBonusLevelsPassed) {
  struct Case { int32_t next; int32_t current; int32_t diamonds; };
  for (const Case& c : std::vector<Case>{{9, 1, 0}, {10, 9, 5}, {10, 10, 0}, {30, 5, 15}, {50, 1, 35},
                                         {60, 25, 20}, {50, 50, 0}, {60, 51, 0}}) {
    EXPECT_EQ(rules.GetDiamondBonus(c.next, c.current, Location::Kitchen), c.diamonds)
        << c.current << " -> " << c.next;
  }
  EXPECT_EQ(rules.GetDiamondBonus(20, 1, Location::Restaurant), 7);
  EXPECT_EQ(rules.GetDiamondBonus(30, 1, Location::Elevator), 15);
}

TEST_F(GameProcessStation, BonusOperationsAreNeutralWithoutATable) {
  config.elevator.bonus.clear();
  for (const Location location : {Location::Elevator, unknownLocation}) {
    EXPECT_EQ(rules.GetNextBonusAtLevel(1, location), GameProcess::noNextBonus);
    EXPECT_EQ(rules.GetLastBonusAtLevel(30, location), 0);
    EXPECT_EQ(rules.GetDiamondBonus(30, 1, location), 0);
  }
}

TEST_F(GameProcessStation, InstantCashIsIdleIncomeOfSomeSecondsOrTheBaseReward) {
  EXPECT_EQ(rules.GetInstantCash(0), 50);
  EXPECT_EQ(rules.GetInstantCash(-3), 50);
  EXPECT_EQ(rules.GetInstantCash(2.5), 9000);
  config.general.instantCoinTime = 2;
  EXPECT_EQ(rules.GetInstantCash(0.25), 50);  // 0.5 rounds to the even 0: the base reward
  EXPECT_EQ(rules.GetInstantCash(0.75), 2);   // 1.5 rounds to 2
  EXPECT_EQ(rules.GetInstantCash(1.25), 2);   // 2.5 rounds to 2
}

}  // namespace
