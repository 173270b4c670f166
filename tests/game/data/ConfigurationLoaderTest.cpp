// Tests of the tuning data loader: the shipped file, every member and rule, and the pick's reach.
#include "game/data/ConfigurationLoader.h"
#include "game/data/AllowedSkills.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using Json = nlohmann::ordered_json;

// TALLORDER_CONTENT_DIR has to expand to a string literal, because it is joined to
// "/configuration.json" by literal concatenation when the test is compiled. The tests therefore
// read the shipped file wherever the test binary is started from.
const std::string kShippedPath = TALLORDER_CONTENT_DIR "/configuration.json";
// A label for messages, passed beside a text that is already in memory. The expected errors and
// warnings are built from it, so they check that the loader repeats the name it was given,
// followed by a colon.
constexpr std::string_view kName = "content/configuration.json";

// Reads and parses the file anew on each call, so a test may change the value it gets without
// affecting the next case. The parse throws if the file cannot be read or is no JSON, which fails
// the calling test at once.
Json Shipped() {
  std::ifstream file(kShippedPath);
  return Json::parse(file);
}

// Goes through text rather than handing over the parsed value, so a changed configuration takes
// the same way in as one read from disk, number formats included: an integer member is dumped
// without a fraction and a floating one with it or an exponent.
ConfigurationResult LoadJson(const Json& json) { return ConfigurationLoader::LoadFromText(json.dump(), kName); }

// JSON Patch operations, so one case can change several members.
Json Set(const std::string& pointer, Json value) {
  // "replace" needs an existing target and the patch throws otherwise, so a misspelt or renamed
  // path fails the test instead of quietly adding an unknown member. The nested braces become a
  // JSON object because each inner pair starts with a string.
  return Json{{"op", "replace"}, {"path", pointer}, {"value", std::move(value)}};
}
// Unlike Set, this takes a path that does not exist yet. In a list the last path element "-"
// stands for the place after the end, so "/barrier/-" appends an entry.
Json Add(const std::string& pointer, Json value) {
  return Json{{"op", "add"}, {"path", pointer}, {"value", std::move(value)}};
}
// Throws when the patch is applied and the path is absent. Removing a list entry moves the later
// ones down by one, so a case that removes several from the same list has to name the highest
// index first.
Json Remove(const std::string& pointer) { return Json{{"op", "remove"}, {"path", pointer}}; }

// Applies the operations in the order given, each to the result of the one before. An empty list
// gives the shipped configuration unchanged, which the art test uses as its control row. The patch
// works on a copy, so nothing is written back to the file.
Json Patched(const std::vector<Json>& operations) {
  Json patch = Json::array();
  for (const Json& operation : operations) patch.push_back(operation);
  return Shipped().patch(patch);
}

// Turns the change into text for SCOPED_TRACE. The table tests run many rows through the same few
// expectations, and without this a failure would not tell which row caused it.
std::string Describe(const std::vector<Json>& operations) {
  std::string text;
  for (const Json& operation : operations) text += operation.dump() + " ";
  return text;
}

// Besides loading without an error, this pins chosen values of the shipped file. Retuning one of
// them means changing this test too; the start cash is compared with the first floor's price
// instead, so both may move as long as the promise holds.
TEST(ConfigurationLoaderTest, ShippedFileLoadsAndKeepsTheTuningPromises) {
  const ConfigurationResult result = ConfigurationLoader::Load(kShippedPath);
  // An assertion rather than an expectation: the line that binds the configuration dereferences
  // the optional, which is undefined when it is empty. The loader's message is printed so that the
  // broken member is named.
  ASSERT_TRUE(result.configuration.has_value()) << result.error;
  EXPECT_EQ(result.error, "");
  const Configuration& c = *result.configuration;

  EXPECT_EQ(c.general.dataName, "TallOrderSave");
  // A new player buys the first floor at once.
  EXPECT_GE(c.general.startCash, c.kitchen.baseUnlockPrice);
  // The exact size is asserted first because entry 2 is read by index below. The same goes for the
  // four grades, of which entry 3 is read.
  ASSERT_EQ(c.skillRate.size(), 6u);
  EXPECT_EQ(c.skillRate[2].skill, ManagerSkill::CookingSpeed);
  EXPECT_EQ(c.skillRate[2].enableSprite, "skill_cooking_speed_on");
  EXPECT_EQ(c.skillRate[2].disableSprite, "skill_cooking_speed_off");
  ASSERT_EQ(c.experienceRate.size(), 4u);
  EXPECT_EQ(c.experienceRate[3].experience, Experience::Master);
  EXPECT_EQ(c.experienceRate[3].avatar, "avatar_master");
  EXPECT_EQ(c.experienceRate[3].textColor, (Color{0.54f, 0.35f, 0.0f, 1.0f}));
  EXPECT_EQ(c.experienceRate[3].borderColor, (Color{0.0f, 0.0f, 0.0f, 0.0f}));
  // Six skills times four grades. The refused cases further down rely on the order too: the pair
  // of a grade and a skill sits at grade * 6 + skill, so Senior (1) with UpgradeCost (0) is entry
  // 6 and Master (3) with LoadExpansion (5) is entry 23.
  EXPECT_EQ(c.skillEffective.size(), 24u);
  EXPECT_EQ(c.kitchen.bonusTransporterLevel, (std::vector<int32_t>{10, 25, 50, 100, 200}));
  ASSERT_FALSE(c.kitchen.bonus.empty());
  EXPECT_EQ(c.kitchen.bonus[1].level, 25);
  EXPECT_EQ(c.kitchen.bonus[1].superCash, 5);
}

// Every scalar member gets its own value in the JSON and must come out in its own field, so two
// members read into each other's place cannot go unnoticed.
TEST(ConfigurationLoaderTest, EveryMemberLandsInItsField) {
  using Get = std::function<double(const Configuration&)>;
  // Each row pairs a JSON pointer with a getter for the field that must receive it. The getters
  // return double because it holds any 32-bit integer and any float exactly, so one comparison
  // serves both kinds. A new scalar member is covered only once it has a row here, placed so that
  // the ascending values still satisfy the pair rules.
  const std::vector<std::pair<std::string, Get>> members = {
      {"/general/startCash", [](const Configuration& c) { return c.general.startCash; }},
      {"/general/startDiamond", [](const Configuration& c) { return c.general.startDiamond; }},
      {"/general/idleCashRate", [](const Configuration& c) { return c.general.idleCashRate; }},
      {"/general/minOfflineTime", [](const Configuration& c) { return c.general.minOfflineTime; }},
      {"/general/maxOfflineTime", [](const Configuration& c) { return c.general.maxOfflineTime; }},
      {"/general/baseInstantCoin", [](const Configuration& c) { return c.general.baseInstantCoin; }},
      {"/general/instantCoinTime", [](const Configuration& c) { return c.general.instantCoinTime; }},
      {"/boost/boostIncomeDuration", [](const Configuration& c) { return c.boost.boostIncomeDuration; }},
      {"/boost/boostIncomeEffective", [](const Configuration& c) { return c.boost.boostIncomeEffective; }},
      {"/boost/boostIncomeMaxDuration", [](const Configuration& c) { return c.boost.boostIncomeMaxDuration; }},
      {"/boost/onlineBoostEffective", [](const Configuration& c) { return c.boost.onlineBoostEffective; }},
      {"/boost/offlineBoostEffective", [](const Configuration& c) { return c.boost.offlineBoostEffective; }},
      {"/kitchen/maxLevel", [](const Configuration& c) { return c.kitchen.maxLevel; }},
      {"/kitchen/maxFloor", [](const Configuration& c) { return c.kitchen.maxFloor; }},
      {"/kitchen/barrierStep", [](const Configuration& c) { return c.kitchen.barrierStep; }},
      {"/kitchen/baseUnlockPrice", [](const Configuration& c) { return c.kitchen.baseUnlockPrice; }},
      {"/kitchen/baseManagerPrice", [](const Configuration& c) { return c.kitchen.baseManagerPrice; }},
      {"/kitchen/minSuperCashUnlock", [](const Configuration& c) { return c.kitchen.minSuperCashUnlock; }},
      {"/kitchen/maxSuperCashUnlock", [](const Configuration& c) { return c.kitchen.maxSuperCashUnlock; }},
      {"/kitchen/baseCookingTime", [](const Configuration& c) { return c.kitchen.baseCookingTime; }},
      {"/kitchen/baseWalkingSpeed", [](const Configuration& c) { return c.kitchen.baseWalkingSpeed; }},
      {"/kitchen/hireManagerFactor", [](const Configuration& c) { return c.kitchen.hireManagerFactor; }},
      {"/kitchen/unlockPriceFactor", [](const Configuration& c) { return c.kitchen.unlockPriceFactor; }},
      {"/kitchen/upgradePriceFactor", [](const Configuration& c) { return c.kitchen.upgradePriceFactor; }},
      {"/kitchen/upgradeBonusFactor", [](const Configuration& c) { return c.kitchen.upgradeBonusFactor; }},
      {"/kitchen/unlockBarrierFactor", [](const Configuration& c) { return c.kitchen.unlockBarrierFactor; }},
      {"/kitchen/transporterCapacityFactor",
       [](const Configuration& c) { return c.kitchen.transporterCapacityFactor; }},
      {"/kitchen/bonus/0/superCash", [](const Configuration& c) { return c.kitchen.bonus[0].superCash; }},
      {"/elevator/maxLevel", [](const Configuration& c) { return c.elevator.maxLevel; }},
      {"/elevator/baseManagerPrice", [](const Configuration& c) { return c.elevator.baseManagerPrice; }},
      {"/elevator/baseUpgradePrice", [](const Configuration& c) { return c.elevator.baseUpgradePrice; }},
      {"/elevator/loadFactor", [](const Configuration& c) { return c.elevator.loadFactor; }},
      {"/elevator/baseLoadingTime", [](const Configuration& c) { return c.elevator.baseLoadingTime; }},
      {"/elevator/baseMovementSpeed", [](const Configuration& c) { return c.elevator.baseMovementSpeed; }},
      {"/elevator/hireManagerFactor", [](const Configuration& c) { return c.elevator.hireManagerFactor; }},
      {"/elevator/upgradePriceFactor", [](const Configuration& c) { return c.elevator.upgradePriceFactor; }},
      {"/elevator/movementSpeedFactor", [](const Configuration& c) { return c.elevator.movementSpeedFactor; }},
      {"/elevator/upgradeLoadBonusFactor",
       [](const Configuration& c) { return c.elevator.upgradeLoadBonusFactor; }},
      {"/elevator/bonus/0/superCash", [](const Configuration& c) { return c.elevator.bonus[0].superCash; }},
      {"/restaurant/maxLevel", [](const Configuration& c) { return c.restaurant.maxLevel; }},
      {"/restaurant/baseManagerPrice", [](const Configuration& c) { return c.restaurant.baseManagerPrice; }},
      {"/restaurant/baseUpgradePrice", [](const Configuration& c) { return c.restaurant.baseUpgradePrice; }},
      {"/restaurant/baseLoadingTime", [](const Configuration& c) { return c.restaurant.baseLoadingTime; }},
      {"/restaurant/baseWalkingSpeed", [](const Configuration& c) { return c.restaurant.baseWalkingSpeed; }},
      {"/restaurant/loadFactor", [](const Configuration& c) { return c.restaurant.loadFactor; }},
      {"/restaurant/hireManagerFactor", [](const Configuration& c) { return c.restaurant.hireManagerFactor; }},
      {"/restaurant/upgradePriceFactor", [](const Configuration& c) { return c.restaurant.upgradePriceFactor; }},
      {"/restaurant/upgradeLoadBonusFactor",
       [](const Configuration& c) { return c.restaurant.upgradeLoadBonusFactor; }},
      {"/restaurant/bonus/0/superCash", [](const Configuration& c) { return c.restaurant.bonus[0].superCash; }},
      {"/freeCash/diamondBonus", [](const Configuration& c) { return c.freeCash.diamondBonus; }},
      {"/freeCash/watchAdLimited", [](const Configuration& c) { return c.freeCash.watchAdLimited; }},
      {"/freeCash/cooldownPerAds", [](const Configuration& c) { return c.freeCash.cooldownPerAds; }},
      {"/barrier/0/unlockDuration", [](const Configuration& c) { return c.barrier[0].unlockDuration; }},
      {"/barrier/0/diamondToUnlock", [](const Configuration& c) { return c.barrier[0].diamondToUnlock; }},
      {"/barrier/0/reduceProcessTime", [](const Configuration& c) { return c.barrier[0].reduceProcessTime; }},
      {"/skillRate/0/rate", [](const Configuration& c) { return c.skillRate[0].rate; }},
      {"/experienceRate/0/rate", [](const Configuration& c) { return c.experienceRate[0].rate; }},
      {"/skillEffective/0/effective", [](const Configuration& c) { return c.skillEffective[0].effective; }},
      {"/skillEffective/0/cooldown", [](const Configuration& c) { return c.skillEffective[0].cooldown; }},
      {"/skillEffective/0/remaining", [](const Configuration& c) { return c.skillEffective[0].remaining; }},
  };
  // Ascending values keep every pair rule (min before max, maxFloor before barrierStep) satisfied;
  // integer members stay integers, float members get a fraction.
  Json json = Shipped();
  // Expected values, parallel to members: given[i] belongs to members[i].
  std::vector<double> given;
  // The row's position decides its value, so the order of the table matters. minOfflineTime at
  // position 3 gets 1030 and maxOfflineTime at 4 gets 1040, before any fraction. maxFloor at 13
  // gets 1130 and barrierStep at 14 gets 1140, which keeps their quotient below 1 and the shipped
  // barrier list long enough.
  for (size_t i = 0; i < members.size(); ++i) {
    const Json::json_pointer pointer(members[i].first);
    // The kind is taken from the shipped file, not from the field's C++ type. A float member
    // written there without a fraction counts as an integer here, which does no harm since whole
    // numbers of this size fit a float exactly.
    const bool integer = json.at(pointer).is_number_integer();
    // Steps of 10 keep the values distinct and ascending even with the fraction added. One half
    // has an exact binary form, so a value such as 1020.5 survives the narrowing to float and can
    // be compared for equality.
    given.push_back(1000.0 + 10.0 * static_cast<double>(i) + (integer ? 0.0 : 0.5));
    // The cast decides how the number is stored in the JSON. Left as a double, 1010 would be
    // dumped as 1010.0 and arrive as a floating number in a member that has to be an integer.
    if (integer)
      json[pointer] = static_cast<int32_t>(given.back());
    else
      json[pointer] = given.back();
  }
  // All members are changed at once and loaded once. With a single changed member, two fields
  // swapped by mistake could go unnoticed when they hold equal values in the shipped file.
  const ConfigurationResult result = LoadJson(json);
  ASSERT_TRUE(result.configuration.has_value()) << result.error;
  // The pointer is printed on a mismatch. Two members read into each other's place show up as two
  // failures, each holding the value given to the other.
  for (size_t i = 0; i < members.size(); ++i)
    EXPECT_EQ(members[i].second(*result.configuration), given[i]) << members[i].first;
}

// One row of the refusal table. The change is applied to a fresh copy of the shipped file, so rows
// are independent and can be added or reordered freely.
struct RefusedCase {
  // Usually a single operation. Several are needed where one change alone leaves the configuration
  // valid or would run into another rule first.
  std::vector<Json> change;
  std::string message;  // after "content/configuration.json: "
};

// One broken member at a time, with the exact message it must produce.
TEST(ConfigurationLoaderTest, RefusesEachBrokenRuleWithItsMessage) {
  // The first skill entry can be drawn even at weight 0, so the rows about reachable skills give
  // entry 0 a skill the station does not allow instead of lowering its weight. Middle entries drop
  // out at weight 0, and the last one already at weight 1, which is why the Elevator and
  // Restaurant rows set entry 5 to 1 rather than 0.
  const std::vector<RefusedCase> cases = {
      // Presence and types.
      {{Remove("/general/dataName")}, "general.dataName is missing"},
      {{Remove("/skillEffective")}, "skillEffective is missing"},
      {{Remove("/kitchen/bonus/2/superCash")}, "kitchen.bonus[2].superCash is missing"},
      {{Set("/kitchen", Json::array())}, "kitchen must be an object"},
      {{Set("/kitchen/bonus", Json::object())}, "kitchen.bonus must be a list"},
      {{Set("/kitchen/bonus/2", 7)}, "kitchen.bonus[2] must be an object"},
      {{Set("/general/startDiamond", 1.5)}, "general.startDiamond must be an integer"},
      {{Set("/general/startDiamond", "30")}, "general.startDiamond must be an integer"},
      {{Set("/general/startDiamond", 2147483648LL)}, "general.startDiamond is out of the 32-bit range"},
      {{Set("/general/startDiamond", -2147483649LL)}, "general.startDiamond is out of the 32-bit range"},
      {{Set("/general/startCash", true)}, "general.startCash must be a number"},
      {{Set("/kitchen/baseCookingTime", "3")}, "kitchen.baseCookingTime must be a number"},
      {{Set("/kitchen/baseCookingTime", 1e39)}, "kitchen.baseCookingTime is out of the float range"},
      {{Set("/general/dataName", 5)}, "general.dataName must be a text"},
      {{Set("/kitchen/bonusTransporterLevel/1", 2.5)}, "kitchen.bonusTransporterLevel[1] must be an integer"},
      {{Set("/skillRate/1/skill", 6)}, "skillRate[1].skill is not a known ManagerSkill (0..5)"},
      {{Set("/skillRate/1/skill", -1)}, "skillRate[1].skill is not a known ManagerSkill (0..5)"},
      {{Set("/skillEffective/3/experience", 4)}, "skillEffective[3].experience is not a known Experience (0..3)"},
      {{Set("/skillRate/5/disableSprite", 0)}, "skillRate[5].disableSprite must be a text"},
      {{Set("/experienceRate/0/textColor", Json::array({1, 1, 1}))},
       "experienceRate[0].textColor must be a list of four numbers [r, g, b, a]"},
      {{Set("/experienceRate/0/textColor/1", "x")}, "experienceRate[0].textColor[1] must be a number"},
      // General.
      {{Set("/general/dataName", "")}, "general.dataName must not be empty"},
      {{Set("/general/startCash", -1)}, "general.startCash must not be negative"},
      {{Set("/general/maxOfflineTime", 7200), Set("/general/minOfflineTime", 7201)},
       "general.minOfflineTime must not exceed general.maxOfflineTime"},
      // Boosts: no zero time, cap or factor, nothing negative.
      {{Set("/boost/boostIncomeDuration", 0)}, "boost.boostIncomeDuration must be greater than 0"},
      {{Set("/boost/boostIncomeMaxDuration", 0)}, "boost.boostIncomeMaxDuration must be greater than 0"},
      {{Set("/boost/boostIncomeEffective", -2)}, "boost.boostIncomeEffective must be greater than 0"},
      {{Set("/boost/onlineBoostEffective", 0)}, "boost.onlineBoostEffective must be greater than 0"},
      {{Set("/boost/offlineBoostEffective", -1)}, "boost.offlineBoostEffective must be greater than 0"},
      // Divisors.
      {{Set("/kitchen/barrierStep", 0)}, "kitchen.barrierStep must not be 0"},
      {{Set("/kitchen/baseCookingTime", 0)}, "kitchen.baseCookingTime must not be 0"},
      {{Set("/kitchen/baseCookingTime", 1e-50)}, "kitchen.baseCookingTime must not be 0"},  // 0 as a float
      {{Set("/kitchen/baseWalkingSpeed", 0)}, "kitchen.baseWalkingSpeed must not be 0"},
      {{Set("/elevator/baseLoadingTime", 0)}, "elevator.baseLoadingTime must not be 0"},
      {{Set("/elevator/baseMovementSpeed", 0)}, "elevator.baseMovementSpeed must not be 0"},
      {{Set("/restaurant/baseLoadingTime", 0)}, "restaurant.baseLoadingTime must not be 0"},
      {{Set("/restaurant/baseWalkingSpeed", 0)}, "restaurant.baseWalkingSpeed must not be 0"},
      // A negative divisor runs a wait backwards.
      {{Set("/kitchen/baseCookingTime", -3)}, "kitchen.baseCookingTime must not be negative"},
      {{Set("/elevator/baseMovementSpeed", -2)}, "elevator.baseMovementSpeed must not be negative"},
      {{Set("/restaurant/baseWalkingSpeed", -2)}, "restaurant.baseWalkingSpeed must not be negative"},
      // Prices: none free, none paying the player.
      {{Set("/kitchen/baseUnlockPrice", 0)}, "kitchen.baseUnlockPrice must be at least 1"},
      {{Set("/kitchen/baseManagerPrice", -100)}, "kitchen.baseManagerPrice must be at least 1"},
      {{Set("/elevator/baseManagerPrice", -100)}, "elevator.baseManagerPrice must be at least 1"},
      {{Set("/elevator/baseUpgradePrice", 0)}, "elevator.baseUpgradePrice must be at least 1"},
      {{Set("/restaurant/baseManagerPrice", -1)}, "restaurant.baseManagerPrice must be at least 1"},
      {{Set("/restaurant/baseUpgradePrice", -80)}, "restaurant.baseUpgradePrice must be at least 1"},
      {{Set("/barrier/2/diamondToUnlock", -90)}, "barrier[2].diamondToUnlock must be at least 1"},
      {{Set("/barrier/0/unlockDuration", 0)}, "barrier[0].unlockDuration must be at least 1 second"},
      {{Set("/barrier/4/reduceProcessTime", -60)}, "barrier[4].reduceProcessTime must be at least 1 second"},
      {{Set("/kitchen/bonus/1/superCash", -5)}, "kitchen.bonus[1].superCash must not be negative"},
      {{Set("/elevator/bonus/0/superCash", -1)}, "elevator.bonus[0].superCash must not be negative"},
      {{Set("/restaurant/bonus/2/superCash", -1)}, "restaurant.bonus[2].superCash must not be negative"},
      {{Set("/general/baseInstantCoin", -1000)}, "general.baseInstantCoin must not be negative"},
      {{Set("/general/instantCoinTime", -1)}, "general.instantCoinTime must not be negative"},
      {{Set("/general/idleCashRate", -50)}, "general.idleCashRate must not be negative"},
      {{Set("/freeCash/diamondBonus", -5)}, "freeCash.diamondBonus must not be negative"},
      {{Set("/freeCash/watchAdLimited", -1)}, "freeCash.watchAdLimited must not be negative"},
      {{Set("/freeCash/cooldownPerAds", -7200)}, "freeCash.cooldownPerAds must not be negative"},
      // Skill strengths: a speed times 0 never arrives.
      {{Set("/skillEffective/1/effective", 0)}, "skillEffective[1].effective must be at least 1 (it multiplies a speed or a load)"},
      {{Set("/skillEffective/22/effective", -3)}, "skillEffective[22].effective must be at least 1 (it multiplies a speed or a load)"},
      {{Set("/skillEffective/23/effective", 0)}, "skillEffective[23].effective must be at least 1 (it multiplies a speed or a load)"},
      {{Set("/skillEffective/0/effective", -10)}, "skillEffective[0].effective must not be negative"},
      {{Set("/skillEffective/4/remaining", 0)}, "skillEffective[4].remaining must be at least 1 second"},
      {{Set("/skillEffective/5/cooldown", -1)}, "skillEffective[5].cooldown must not be negative"},
      // Growth factors.
      {{Set("/kitchen/hireManagerFactor", 0)}, "kitchen.hireManagerFactor must be greater than 0"},
      {{Set("/kitchen/unlockPriceFactor", 0)}, "kitchen.unlockPriceFactor must be greater than 0"},
      {{Set("/kitchen/unlockBarrierFactor", -1)}, "kitchen.unlockBarrierFactor must be greater than 0"},
      {{Set("/kitchen/transporterCapacityFactor", 0)}, "kitchen.transporterCapacityFactor must be greater than 0"},
      {{Set("/elevator/hireManagerFactor", 0)}, "elevator.hireManagerFactor must be greater than 0"},
      {{Set("/restaurant/hireManagerFactor", -2)}, "restaurant.hireManagerFactor must be greater than 0"},
      // Percent factors.
      {{Set("/kitchen/upgradePriceFactor", 0)}, "kitchen.upgradePriceFactor must be greater than 0"},
      {{Set("/kitchen/upgradePriceFactor", 1e-6)},
       "kitchen.upgradePriceFactor is too small to raise the price in single precision"},
      {{Set("/elevator/upgradePriceFactor", 0)}, "elevator.upgradePriceFactor must be greater than 0"},
      {{Set("/restaurant/upgradePriceFactor", -5)}, "restaurant.upgradePriceFactor must be greater than 0"},
      {{Set("/kitchen/upgradeBonusFactor", -1)}, "kitchen.upgradeBonusFactor must not be negative"},
      {{Set("/elevator/loadFactor", -1)}, "elevator.loadFactor must not be negative"},
      {{Set("/elevator/movementSpeedFactor", -0.5)}, "elevator.movementSpeedFactor must not be negative"},
      {{Set("/elevator/upgradeLoadBonusFactor", -1)}, "elevator.upgradeLoadBonusFactor must not be negative"},
      {{Set("/restaurant/loadFactor", -1)}, "restaurant.loadFactor must not be negative"},
      {{Set("/restaurant/upgradeLoadBonusFactor", -1)}, "restaurant.upgradeLoadBonusFactor must not be negative"},
      // Bonus and worker levels.
      {{Set("/kitchen/bonus", Json::array())}, "kitchen.bonus must not be empty"},
      {{Set("/elevator/bonus", Json::array())}, "elevator.bonus must not be empty"},
      {{Set("/restaurant/bonus", Json::array())}, "restaurant.bonus must not be empty"},
      {{Set("/kitchen/bonus/3/level", 50)}, "kitchen.bonus must be sorted by ascending level (entry 3)"},
      {{Set("/elevator/bonus/1/level", 5)}, "elevator.bonus must be sorted by ascending level (entry 1)"},
      {{Set("/restaurant/bonus/7/level", 1)}, "restaurant.bonus must be sorted by ascending level (entry 7)"},
      {{Set("/kitchen/bonusTransporterLevel", Json::array({10, 25, 20}))},
       "kitchen.bonusTransporterLevel must be sorted ascending (entry 2)"},
      {{Set("/restaurant/bonusWaiterLevel/1", 5)}, "restaurant.bonusWaiterLevel must be sorted ascending (entry 1)"},
      {{Set("/kitchen/minSuperCashUnlock", 301)},
       "kitchen.minSuperCashUnlock must not exceed kitchen.maxSuperCashUnlock"},
      // Barriers: maxFloor 30 / barrierStep 5 needs six entries.
      {{Remove("/barrier/5")}, "barrier must hold at least 6 entries (kitchen.maxFloor / kitchen.barrierStep)"},
      {{Set("/kitchen/maxFloor", 35)}, "barrier must hold at least 7 entries (kitchen.maxFloor / kitchen.barrierStep)"},
      // Weights and reachable skills.
      {{Set("/skillRate/2/rate", -1)}, "skillRate[2].rate must not be negative"},
      {{Set("/skillRate/0/rate", 2147483647)}, "skillRate rates must add up to at most 2147483647"},
      {{Set("/skillRate", Json::array())}, "skillRate has no reachable skill allowed at the Kitchen"},
      // Kitchen skills (UpgradeCost moved away, WalkingSpeed and CookingSpeed in the middle at 0).
      {{Set("/skillRate/0/skill", 3), Set("/skillRate/1/rate", 0), Set("/skillRate/2/rate", 0)},
       "skillRate has no reachable skill allowed at the Kitchen"},
      // Elevator skills: two in the middle at 0, the last at 1.
      {{Set("/skillRate/0/skill", 1), Set("/skillRate/3/rate", 0), Set("/skillRate/4/rate", 0),
        Set("/skillRate/5/rate", 1)},
       "skillRate has no reachable skill allowed at the Elevator"},
      {{Set("/skillRate/0/skill", 2), Set("/skillRate/1/rate", 0), Set("/skillRate/3/rate", 0),
        Set("/skillRate/5/rate", 1)},
       "skillRate has no reachable skill allowed at the Restaurant"},
      // Grades.
      {{Set("/experienceRate/3/rate", -5)}, "experienceRate[3].rate must not be negative"},
      {{Set("/experienceRate/0/experience", 1)}, "experienceRate must start with the Junior entry"},
      {{Set("/experienceRate", Json::array())}, "experienceRate must start with the Junior entry"},
      // Skill pairs.
      {{Remove("/skillEffective/23")}, "skillEffective has no entry for experience Master with skill LoadExpansion"},
      {{Remove("/skillEffective/0")}, "skillEffective has no entry for experience Junior with skill UpgradeCost"},
      // A first entry of weight 0 is still drawn (r = 0).
      {{Set("/experienceRate/0/rate", 0), Remove("/skillEffective/0")},
       "skillEffective has no entry for experience Junior with skill UpgradeCost"},
      // Senior at 0 in the middle is out of the full pick but first in the pick that skips juniors.
      {{Set("/experienceRate/1/rate", 0), Remove("/skillEffective/6")},
       "skillEffective has no entry for experience Senior with skill UpgradeCost"},
      // A last grade of weight 2 can be drawn, so its pairs are needed.
      {{Set("/experienceRate/3/rate", 2), Remove("/skillEffective/18")},
       "skillEffective has no entry for experience Master with skill UpgradeCost"},
  };
  // The messages rest on values in the shipped file as well as on the change. Raising maxFloor to
  // 35 asks for seven barriers only because barrierStep is 5, and 301 is one too many for
  // minSuperCashUnlock because the maximum is 300. Retuning the file can therefore require new
  // rows here.
  for (const RefusedCase& refused : cases) {
    SCOPED_TRACE(Describe(refused.change));
    const ConfigurationResult result = LoadJson(Patched(refused.change));
    // Expectations instead of assertions let the remaining rows run after a failure, so one run
    // shows each rule that changed.
    EXPECT_FALSE(result.configuration.has_value());
    // The whole text is compared, so the message must name the member by its path with list
    // positions in brackets, and it must be the first problem the loader reports for that change.
    EXPECT_EQ(result.error, std::string(kName) + ": " + refused.message);
  }
}

// The other side of the boundaries: values at the edge of a rule still load.
TEST(ConfigurationLoaderTest, AcceptsValuesAtTheEdgeOfEachRule) {
  // Where a row removes several skill pairs it goes from the highest index down, as each removal
  // shifts what follows. Entries 23 to 18 are the six Master pairs. Entries 20, 14, 8 and 2 are
  // CookingSpeed (2) for grades 3, 2, 1 and 0 at grade * 6 + 2. The large cooking time is the
  // greatest finite float written as a double; the refused table has 1e39, which lies beyond it.
  const std::vector<std::vector<Json>> cases = {
      {Set("/general/startCash", 0)},
      {Set("/general/startDiamond", -2147483648LL)},
      {Set("/general/startDiamond", 2147483647)},
      {Set("/general/maxOfflineTime", 7200), Set("/general/minOfflineTime", 7200)},
      {Set("/kitchen/baseCookingTime", 3.4028234663852886e38)},
      {Set("/kitchen/upgradeBonusFactor", 0)},
      {Set("/kitchen/baseUnlockPrice", 1)},
      {Set("/elevator/baseManagerPrice", 1)},
      {Set("/barrier/0/diamondToUnlock", 1), Set("/barrier/0/unlockDuration", 1), Set("/barrier/0/reduceProcessTime", 1)},
      {Set("/kitchen/bonus/1/superCash", 0), Set("/freeCash/diamondBonus", 0), Set("/general/baseInstantCoin", 0)},
      {Set("/skillEffective/1/effective", 1), Set("/skillEffective/0/effective", 0), Set("/skillEffective/6/effective", 150)},
      {Set("/skillEffective/5/cooldown", 0), Set("/skillEffective/5/remaining", 1)},
      {Set("/elevator/movementSpeedFactor", 0)},
      {Set("/kitchen/minSuperCashUnlock", 300)},
      {Set("/kitchen/bonusTransporterLevel", Json::array({10, 10, 25}))},  // a level may add two workers
      {Set("/kitchen/bonusTransporterLevel", Json::array())},
      {Set("/restaurant/bonus", Json::array({Json{{"level", 5}, {"superCash", 1}}}))},
      {Set("/experienceRate/0/textColor", Json::array({0, 0, 0, 0}))},
      {Add("/general/note", "members the record does not know are ignored")},
      {Add("/barrier/-", Json{{"unlockDuration", 1}, {"diamondToUnlock", 1}, {"reduceProcessTime", 1}})},
      // Master last at weight 1 is never drawn: its pairs may be left out.
      {Set("/experienceRate/3/rate", 1), Remove("/skillEffective/23"), Remove("/skillEffective/22"),
       Remove("/skillEffective/21"), Remove("/skillEffective/20"), Remove("/skillEffective/19"),
       Remove("/skillEffective/18")},
      // CookingSpeed at 0 in the middle is never drawn: no pairs needed.
      {Set("/skillRate/2/rate", 0), Remove("/skillEffective/20"), Remove("/skillEffective/14"),
       Remove("/skillEffective/8"), Remove("/skillEffective/2")},
  };
  // Many rows are the neighbours of refused ones: 7200 against 7201 for minOfflineTime, 300
  // against 301 for minSuperCashUnlock, weight 1 against 2 for Master. Together they fix on which
  // side of the limit a comparison falls, so keep such pairs in step when a rule moves.
  for (const auto& change : cases) {
    SCOPED_TRACE(Describe(change));
    const ConfigurationResult result = LoadJson(Patched(change));
    // Both halves of the result are checked, since a loaded configuration must not carry an error
    // text as well.
    EXPECT_TRUE(result.configuration.has_value());
    EXPECT_EQ(result.error, "");
  }
}

// Art is no reason to stop the start: an empty sprite name or a colour channel outside 0..1 loads,
// with one warning naming the file and the member, and the channel is clamped to 0..1.
TEST(ConfigurationLoaderTest, AcceptsUnfinishedArtWithAWarning) {
  using Check = std::function<bool(const Configuration&)>;
  // One row: the change, the warnings it must cause in order, and a predicate on the loaded
  // values. The predicate shows what became of the odd value, which the warnings alone cannot
  // prove.
  struct Case {
    std::vector<Json> change;
    std::vector<std::string> warnings;  // after "<file>: warning: "
    Check loaded;
  };
  // The first row changes nothing and expects no warning, so the shipped file itself has to have
  // its art named and its colours in range. In the second sprite row the avatar is changed first
  // but reported last: the order of the warnings comes from the loader, not from the patch. In the
  // last row -0.1 becomes 0 and 2 becomes 1, while 0.5 passes without a warning.
  const std::vector<Case> cases = {
      {{}, {}, [](const Configuration& c) { return c.skillRate[0].enableSprite == "skill_upgrade_cost_on"; }},
      {{Set("/skillRate/0/enableSprite", "")},
       {"skillRate[0].enableSprite names no sprite; a placeholder is drawn"},
       [](const Configuration& c) { return c.skillRate[0].enableSprite.empty(); }},
      {{Set("/experienceRate/1/avatar", ""), Set("/skillRate/5/disableSprite", "")},
       {"skillRate[5].disableSprite names no sprite; a placeholder is drawn",
        "experienceRate[1].avatar names no sprite; a placeholder is drawn"},
       [](const Configuration& c) {
         // The names stay empty after loading; the loader puts no substitute in their place.
         return c.experienceRate[1].avatar.empty() && c.skillRate[5].disableSprite.empty();
       }},
      {{Set("/experienceRate/0/borderColor/2", 1.5)},
       {"experienceRate[0].borderColor[2] lies outside 0..1; it is drawn clamped to 0..1"},
       [](const Configuration& c) { return c.experienceRate[0].borderColor.b == 1.0f; }},
      {{Set("/experienceRate/3/textColor", Json::array({-0.1, 0.5, 2, 1}))},
       {"experienceRate[3].textColor[0] lies outside 0..1; it is drawn clamped to 0..1",
        "experienceRate[3].textColor[2] lies outside 0..1; it is drawn clamped to 0..1"},
       [](const Configuration& c) { return c.experienceRate[3].textColor == Color{0.0f, 0.5f, 1.0f, 1.0f}; }},
  };
  CapturingLogSink log;
  // From here on what the loader logs is collected in log.lines instead of being checked by eye.
  // The sink is shared by all rows of the table.
  Log::SetSink(&log);
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.change));
    // The sink outlives a single row, so lines left from the row before would be counted against
    // this one.
    log.lines.clear();
    const ConfigurationResult result = LoadJson(Patched(c.change));
    // The predicate below takes the configuration by reference, so the optional must hold one
    // before it is dereferenced.
    ASSERT_TRUE(result.configuration.has_value()) << result.error;
    EXPECT_TRUE(c.loaded(*result.configuration));
    std::vector<std::string> lines;
    for (const auto& line : log.lines) {
      // The word "warning" is part of the text only; the line itself is logged at the Information
      // level.
      EXPECT_EQ(line.level, LogLevel::Information) << line.text;
      lines.push_back(line.text);
    }
    // The full lines are rebuilt, with the log's own prefix and its double space before the file
    // name. A change to that prefix breaks this test even if the loader is untouched.
    std::vector<std::string> expected;
    for (const std::string& warning : c.warnings)
      expected.push_back("###Velloran  ###Game " + std::string(kName) + ": warning: " + warning);
    // Comparing the two lists as a whole checks number and order too, so a repeated or additional
    // warning fails as surely as a missing one.
    EXPECT_EQ(lines, expected);
  }
  Log::SetSink(nullptr);
}

// A refused file logs no warnings: the refusal is what needs fixing first.
TEST(ConfigurationLoaderTest, ARefusedFileLogsNoArtWarnings) {
  CapturingLogSink log;
  Log::SetSink(&log);
  // Both changes have a known effect alone: the empty sprite name loads with one warning, and the
  // zero cooking time is refused. Together they show that the refusal wins and that the warning is
  // held back, even though the sprite change comes first in the patch.
  const ConfigurationResult result =
      LoadJson(Patched({Set("/skillRate/0/enableSprite", ""), Set("/kitchen/baseCookingTime", 0)}));
  // The sink is detached before the results are checked; log is a local object and must not be
  // reachable through Log once the test has returned.
  Log::SetSink(nullptr);
  EXPECT_EQ(result.error, std::string(kName) + ": kitchen.baseCookingTime must not be 0");
  EXPECT_TRUE(log.lines.empty());
}

// These texts cannot be made by patching the shipped file, so they go to the loader directly.
TEST(ConfigurationLoaderTest, RefusesTextThatIsNoConfiguration) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\n  \"general\": {\n    \"dataName\": \"x\",\n  }\n}",
       "is not JSON (line 4, column 3: syntax error while parsing object key - unexpected '}'; expected string "
       "literal)"},
      {"", "is not JSON (line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', "
           "'{', or a literal)"},
      {"{\"general\": 1e999}", "is not JSON (number overflow parsing '1e999')"},
      {"[]", "must hold a JSON object"},
      {"{}", "general is missing"},
      {std::string(100000, '['), "the text nests deeper than 32 levels"},
      {"{\"general\": \"" + std::string(5 << 20, ' ') + "\"}", "the text is larger than 4 MB (5242895 bytes)"},
  };
  for (const auto& [text, message] : cases) {
    // Cut to 80 characters because two of the texts are very long, one of them over five million
    // characters, and would flood the output of a failing run.
    SCOPED_TRACE(text.substr(0, 80));
    const ConfigurationResult result = ConfigurationLoader::LoadFromText(text, kName);
    EXPECT_FALSE(result.configuration.has_value());
    EXPECT_EQ(result.error, std::string(kName) + ": " + message);
  }
}

// Covers Load, which takes a path, where the other refusal tests use LoadFromText. Here the
// message starts with the full path as it was passed in, not with a fixed label.
TEST(ConfigurationLoaderTest, NamesTheFileAsGiven) {
  const TempFolder temp;
  const std::filesystem::path folder = temp.path();
  const std::filesystem::path broken = folder / "broken.json";
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before Load opens it; a named stream would still be holding buffered text at that point.
  std::ofstream(broken) << Patched({Set("/kitchen/baseCookingTime", 0)}).dump(2);

  EXPECT_EQ(ConfigurationLoader::Load(broken).error, broken.string() + ": kitchen.baseCookingTime must not be 0");
  EXPECT_EQ(ConfigurationLoader::Load(folder / "absent.json").error,
            (folder / "absent.json").string() + ": could not be read");
  // A folder is a case of its own: on Linux a directory can be opened for reading and fails only
  // when something is read from it, so checking that the file opened would not be enough to get
  // this message.
  EXPECT_EQ(ConfigurationLoader::Load(folder).error, folder.string() + ": could not be read");
  EXPECT_FALSE(ConfigurationLoader::Load(folder).configuration.has_value());
}

// The pick as the manager roll makes it: r in [0, total), first entry with r <= rate wins.
std::set<size_t> PickedIndices(const std::vector<int32_t>& rates) {
  // Summed in 32 bits, which is ample for the small weights used here.
  int32_t total = 0;
  for (const int32_t rate : rates) total += rate;
  std::set<size_t> picked;
  // Tries each possible draw instead of random ones, so the result is exact. If all weights are 0
  // the total is 0, and the lower bound of 1 still makes the single draw 0, which takes the first
  // entry.
  for (int32_t draw = 0; draw < std::max(total, 1); ++draw) {
    int32_t r = draw;
    for (size_t i = 0; i < rates.size(); ++i) {
      // The comparison includes equality, which favours earlier entries. With {5, 5, 1} the draws
      // are 0 to 10: 0 to 5 take entry 0, 6 to 10 become 1 to 5 and take entry 1, and entry 2 is
      // out of reach. With {5, 5, 2} there is also draw 11, which becomes 6, then 1, and takes
      // entry 2.
      if (r <= rates[i]) {
        picked.insert(i);
        // Only the first match counts; going on would mark later entries as picked by the same
        // draw.
        break;
      }
      // Passing an entry leaves r at 1 or more, because r was greater than the weight just taken
      // off. That is why a later entry of weight 0 cannot be picked, while the first one can at r
      // = 0.
      r -= rates[i];
    }
  }
  return picked;
}

TEST(ConfigurationLoaderTest, PickReachabilityOnSmallTables) {
  struct Case {
    std::vector<int32_t> rates;
    size_t index;
    bool reachable;
  };
  // Worked by hand, so these rows do not depend on the simulation above. In {5, 1, 0} the draws
  // end at 5 and all take entry 0. One more unit of weight behind it, {5, 1, 1}, adds draw 6,
  // which becomes 1 and takes entry 1. An index past the end counts as unreachable.
  const std::vector<Case> cases = {
      {{0, 5, 5}, 0, true},    // first entry at weight 0: r = 0
      {{5, 0, 5}, 1, false},   // middle entry at weight 0
      {{5, 5, 1}, 2, false},   // last entry at weight 1
      {{5, 5, 2}, 2, true},    // last entry at weight 2
      {{7}, 0, true},          // a single entry
      {{0}, 0, true},          // a single entry at weight 0
      {{0, 0, 0}, 0, true},    // all 0: the first is taken
      {{0, 0, 0}, 2, false},
      {{5, 1, 0}, 1, false},   // weight 1 with nothing after it
      {{5, 1, 1}, 1, true},
      {{5, 5}, 2, false},      // past the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rates " << ::testing::PrintToString(c.rates) << " index " << c.index);
    EXPECT_EQ(IsPickReachable(c.rates, c.index), c.reachable);
  }

  // Every table of up to four weights 0..3 against the pick itself.
  for (int32_t size = 1; size <= 4; ++size) {
    // Four to the power of size, the number of tables of that length. Over the four lengths that
    // is 4 + 16 + 64 + 256 = 340 tables.
    int32_t combinations = 1;
    for (int32_t i = 0; i < size; ++i) combinations *= 4;
    for (int32_t code = 0; code < combinations; ++code) {
      std::vector<int32_t> rates;
      // Reads code as a number in base 4, lowest digit first, so each code gives a different
      // table. For size 4, code 27 gives 3, then 6 % 4 = 2, then 1, then 0: the table {3, 2, 1,
      // 0}.
      for (int32_t i = 0, rest = code; i < size; ++i, rest /= 4) rates.push_back(rest % 4);
      const std::set<size_t> picked = PickedIndices(rates);
      // Unreachable entries are compared as well as reachable ones, so an answer that is too
      // generous fails just like one that is too strict.
      for (size_t index = 0; index < rates.size(); ++index)
        EXPECT_EQ(IsPickReachable(rates, index), picked.count(index) == 1)
            << ::testing::PrintToString(rates) << " index " << index;
    }
  }
}

TEST(ConfigurationLoaderTest, SkillReachabilityReadsTheSkillWeights) {
  // Only the weights are set and the skill members keep their initial values, since the answer
  // must follow from position and weight. With {0, 0, 4} draw 0 takes entry 0, and draws 1 to 3
  // pass both zeros and take entry 2.
  std::vector<Configuration::SkillRate> skillRate(3);
  skillRate[0].rate = 0;
  skillRate[1].rate = 0;
  skillRate[2].rate = 4;
  EXPECT_TRUE(IsSkillReachable(skillRate, 0));
  EXPECT_FALSE(IsSkillReachable(skillRate, 1));
  EXPECT_TRUE(IsSkillReachable(skillRate, 2));
}

TEST(ConfigurationLoaderTest, AllowedSkillsPerStation) {
  using enum ManagerSkill;
  // The last row uses a location value of 7, which belongs to none of the stations above it, and
  // fixes the answer for that: each of the six skills is allowed.
  const std::vector<std::pair<Location, std::set<ManagerSkill>>> allowed = {
      {Location::Kitchen, {UpgradeCost, WalkingSpeed, CookingSpeed}},
      {Location::Elevator, {UpgradeCost, LoadingSpeed, MovementSpeed, LoadExpansion}},
      {Location::Restaurant, {UpgradeCost, WalkingSpeed, LoadingSpeed, LoadExpansion}},
      {static_cast<Location>(7), {UpgradeCost, WalkingSpeed, CookingSpeed, LoadingSpeed, MovementSpeed, LoadExpansion}},
  };
  // The six skill values 0 to 5 are tried at each location and compared with membership in the
  // set, so a skill wrongly allowed is caught as well as one wrongly refused. A new skill needs a
  // higher bound here and a place in the sets.
  for (const auto& [location, skills] : allowed)
    for (int32_t s = 0; s <= 5; ++s)
      EXPECT_EQ(IsSkillAllowedAt(static_cast<ManagerSkill>(s), location), skills.count(static_cast<ManagerSkill>(s)) == 1)
          << "location " << static_cast<int32_t>(location) << " skill " << s;
}

}  // namespace
