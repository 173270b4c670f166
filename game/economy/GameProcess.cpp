// The economy rules: station properties, upgrade prices, bonus levels and the manager tables.
#include "game/economy/GameProcess.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Number.h"
#include "game/data/AllowedSkills.h"
#include "game/data/StationKinds.h"

// The single-precision steps below must really be evaluated in float, not in a wider type.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must be evaluated in float");

namespace {

// 1 + the number of levels in the ascending list that `level` has reached.
int32_t CountWithBonus(const std::vector<int32_t>& bonusLevels, int32_t level) {
  // A bonus counts from the very level it is listed at: with bonuses at 10, 25 and 50, level 9
  // gives 1 and level 25 gives 3.
  return 1 + static_cast<int32_t>(std::count_if(bonusLevels.begin(), bonusLevels.end(),
                                                [level](int32_t bonus) { return bonus <= level; }));
}

// A percent field used as the factor (100 + percent) / 100, in float.
float PercentFactor(float percent) { return (percent + 100.0f) / 100.0f; }

// log(x) to `base` the way the platform takes a logarithm to a given base.
double LogToBase(double x, double base) { return std::log(x) / std::log(base); }

// Clamps while the value is still 64 bits wide, since narrowing first would wrap: 3000000000
// becomes 2147483647.
int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The weighted pick over entries [first, end) of a table with `rate` weights: r in [0, total),
// the first entry with r <= its rate wins, otherwise its rate is taken off r. Always draws one
// number. Returns the index picked, or nothing when no entry is considered.
template <class Entry>
std::optional<size_t> WeightedPick(const std::vector<Entry>& table, size_t first, RandomSource& random) {
  // Summed in 64 bits so that large weights cannot overflow before the total is saturated for the
  // draw.
  int64_t total = 0;
  for (size_t i = first; i < table.size(); ++i) total += table[i].rate;
  int64_t r = random.Range(0, SaturateToInt32(total));
  for (size_t i = first; i < table.size(); ++i) {
    // With rates 10, 20 and 70, r = 10 picks the first entry. r = 11 leaves 1 and picks the
    // second, as does r = 30, which leaves 20. r = 31 leaves 21, then 1, and picks the third.
    if (r <= table[i].rate) return i;
    r -= table[i].rate;
  }
  return std::nullopt;
}


// The result points into the table itself, so it is valid only while that table is neither changed
// nor destroyed. When several entries match, the earliest wins.
template <class Entry, class Match>
const Entry* FindFirst(const std::vector<Entry>& table, Match match) {
  const auto found = std::find_if(table.begin(), table.end(), match);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

const Configuration& GameProcess::Config() const {
  // Checked only where assertions are compiled in. The pointer is read anew on each call, so a
  // newly set configuration applies from the next call on.
  assert(configuration != nullptr && "GameProcess used before the scene set its configuration");
  return *configuration;
}

RandomSource& GameProcess::Source() const { return random ? *random : Random::Shared(); }

// --- Stations ---------------------------------------------------------------------------------

double GameProcess::GetFloorPrice(int32_t floor) const {
  const Configuration::Kitchen& kitchen = Config().kitchen;
  // On floor 0 both powers are 1, so the first floor costs the rounded baseUnlockPrice. The
  // barrier factor multiplies the per-floor growth, and rounding happens once, on the product.
  const double growth = std::pow(static_cast<double>(kitchen.unlockPriceFactor), floor) * kitchen.baseUnlockPrice;
  const double barriers = std::pow(static_cast<double>(kitchen.unlockBarrierFactor), floor / kitchen.barrierStep);
  return Number::RoundHalfEven(growth * barriers);
}

int32_t GameProcess::GetFloorPrice(int32_t floor, double idleCash) const {
  const Configuration::Kitchen& kitchen = Config().kitchen;
  // Price over income is seconds, and 60 turns it into minutes: a price of 36000 at 10 per second
  // is 3600 seconds, so 60 diamonds before the bounds. An idleCash of 0 makes the quotient
  // infinite; whatever Number::ToInt32 returns for it is still brought within the bounds below.
  int32_t diamonds = Number::ToInt32(GetFloorPrice(floor) / idleCash / 60.0);
  // Two separate tests stay defined when the bounds cross, where std::clamp would not. Testing the
  // minimum last is what lets it win.
  if (diamonds > kitchen.maxSuperCashUnlock) diamonds = kitchen.maxSuperCashUnlock;
  if (diamonds < kitchen.minSuperCashUnlock) diamonds = kitchen.minSuperCashUnlock;
  return diamonds;
}

double GameProcess::GetTotalPerformance(int32_t loop, float distance, float movementSpeed, double workingSpeed,
                                        double capacity) const {
  // The walk is computed in float and widened only when added to the trip. With capacity 100,
  // working speed 10, loop 2, distance 5 and movement speed 2, the walk takes 5 seconds, the trip
  // 25, and the result is 4 per second.
  const float walk = (distance + distance) / movementSpeed;
  const double roundTrip = (capacity / workingSpeed) * loop + walk;
  return Number::RoundHalfEven(capacity / roundTrip);
}

KitchenProperties GameProcess::GetKitchenProperties(float distance, int32_t floor, int32_t level,
                                                    float multiplier) const {
  const Configuration::Kitchen& kitchen = Config().kitchen;
  const double floorPrice = GetFloorPrice(floor);
  const double c = kitchen.transporterCapacityFactor;
  const float u = PercentFactor(kitchen.upgradeBonusFactor);

  KitchenProperties properties;
  properties.transporter = CountWithBonus(kitchen.bonusTransporterLevel, level);
  // The factor c / c^floor is c on floor 0, 1 on floor 1 and 1 / c on floor 2, so it offsets part
  // of the growth of the floor price. At level 1 the upgrade power is 1. Regrouping the product
  // can change its last bits and so the rounded result.
  properties.transporterCapacity = Number::RoundHalfEven(
      floorPrice * (c / std::pow(c, floor)) * std::pow(static_cast<double>(u), level - 1.0) * multiplier);
  // Derived from the already rounded capacity and rounded again, so cooking a load takes only
  // roughly baseCookingTime: capacity 7 and time 2 give 3.5, rounded to 4, hence 1.75 seconds per
  // load.
  properties.workingSpeed = Number::RoundHalfEven(properties.transporterCapacity / kitchen.baseCookingTime);
  properties.walkingSpeed = kitchen.baseWalkingSpeed;
  properties.totalExtraction = GetTotalPerformance(1, distance, kitchen.baseWalkingSpeed, properties.workingSpeed,
                                                   properties.transporterCapacity);
  return properties;
}

ElevatorProperties GameProcess::GetElevatorProperties(float distance, int32_t level) const {
  const Configuration::Elevator& elevator = Config().elevator;
  const float lf = PercentFactor(elevator.loadFactor);
  const float u = PercentFactor(elevator.upgradeLoadBonusFactor);
  // The load factor is a surcharge on the upgrade price: 50 percent on a price of 200 gives 300.
  // Both operands are float, so the product is rounded to single precision before it meets the
  // double power below.
  const float baseLoad = lf * static_cast<float>(elevator.baseUpgradePrice);
  const float b = elevator.baseMovementSpeed;
  // Multiplies by level, not level - 1, so level 1 is already one step above the base. With base 2
  // and 10 percent, level 1 moves at 2.2 and level 5 at 3.
  const float m = b + (b * (elevator.movementSpeedFactor / 100.0f)) * static_cast<float>(level);

  ElevatorProperties properties;
  properties.load = Number::RoundHalfEven(std::pow(static_cast<double>(u), level - 1.0) * baseLoad);
  properties.loadingSpeed = Number::RoundHalfEven(properties.load / elevator.baseLoadingTime);
  // Must be set before the throughput below, which uses this two-decimal speed and not the raw m.
  properties.movementSpeed = static_cast<float>(Number::RoundTo(m, 2));
  properties.transportation =
      GetTotalPerformance(1, distance, properties.movementSpeed, properties.loadingSpeed, properties.load);
  return properties;
}

RestaurantProperties GameProcess::GetRestaurantProperties(float distance, int32_t level) const {
  const Configuration::Restaurant& restaurant = Config().restaurant;
  const float lf = restaurant.loadFactor / 100.0f;  // a plain fraction here, no 100 added
  const float u = PercentFactor(restaurant.upgradeLoadBonusFactor);
  // Because lf is a plain fraction, 50 percent of a price of 200 gives 100 here, where the
  // elevator's formula gives 300.
  const float baseLoad = lf * static_cast<float>(restaurant.baseUpgradePrice);

  RestaurantProperties properties;
  properties.waiter = CountWithBonus(restaurant.bonusWaiterLevel, level);
  properties.loadPerWaiter = Number::RoundHalfEven(std::pow(static_cast<double>(u), level - 1.0) * baseLoad);
  properties.loadingSpeed = Number::RoundHalfEven(properties.loadPerWaiter / restaurant.baseLoadingTime);
  properties.walkingSpeed = restaurant.baseWalkingSpeed;
  // Two loading periods per trip: picking up and handing over.
  properties.transportation = GetTotalPerformance(2, distance, restaurant.baseWalkingSpeed, properties.loadingSpeed,
                                                  properties.loadPerWaiter);
  return properties;
}

GameProcess::UpgradeCurve GameProcess::CurveOf(Location location) const {
  const StationKind* kind = FindStationKind(location);
  if (!kind) return {};
  const Configuration::StationTuning& tuning = kind->tuning(Config());
  return {true, tuning.upgradePriceFactor, tuning.maxLevel};
}

double GameProcess::BaseOf(Location location, int32_t floor) const {
  const StationKind* kind = FindStationKind(location);
  if (!kind) return 0;
  return kind->PricedByFloor() ? GetFloorPrice(floor) : kind->baseUpgradePrice(Config());
}

double GameProcess::GetUpgradePrice(int32_t level, int32_t step, int32_t reduce, Location location,
                                    int32_t floor) const {
  const UpgradeCurve curve = CurveOf(location);
  const double base = BaseOf(location, floor);
  // A reduction is a share of the price: outside 0..100 it would make a price negative (a payment
  // that adds cash) or larger than the list price.
  reduce = std::clamp(reduce, 0, 100);
  const float r = PercentFactor(curve.upgradePriceFactor);
  const double rd = r;
  // The sum of r^k for k = level .. level + step - 1.
  const double series = (std::pow(rd, static_cast<double>(level) + step) - std::pow(rd, level)) / (r - 1.0f);
  const double price = Number::RoundHalfEven(base * series);
  // A sum too large for a double (infinity, or infinity less infinity) is never affordable: taking
  // the reduction off it would give NaN, which the clamp below turns into a free level.
  if (!std::isfinite(price)) return std::numeric_limits<double>::infinity();
  // At 100 percent off the sum can land a rounding error below zero.
  return std::max(0.0, price + (price / -100.0) * reduce);
}

int32_t GameProcess::GetMaxUpgradeLevel(double cash, int32_t reduce, int32_t level, Location location,
                                        int32_t floor) const {
  const double single = CurveOf(location).station ? GetUpgradePrice(level, 1, reduce, location, floor) : 0.0;
  return GetMaxUpgradeLevelFromPrice(cash, single, level, location);
}

int32_t GameProcess::GetMaxUpgradeLevelFromPrice(double cash, double single, int32_t level, Location location) const {
  const UpgradeCurve curve = CurveOf(location);
  const float r = PercentFactor(curve.upgradePriceFactor);
  // Never fewer than none nor more than the levels left (none for a station at or above its
  // maximum). A free price (a whole reduction) leaves every level in reach of any wallet; the
  // closed form would divide by it.
  const int32_t left = std::max(0, curve.maxLevel - level);
  if (!std::isfinite(single)) return 0;
  if (single <= 0) return cash >= 0 ? left : 0;
  const int32_t n = Number::ToInt32(LogToBase((cash / single) * (r - 1.0f) + 1.0, r));
  return std::clamp(n, 0, left);
}

int32_t GameProcess::GetMaxLevel(Location location) const {
  return StationKindOf(location).tuning(Config()).maxLevel;
}

const std::vector<Configuration::NextBonusLevel>* GameProcess::BonusOf(Location location) const {
  const StationKind* kind = FindStationKind(location);
  return kind ? &kind->tuning(Config()).bonus : nullptr;
}

int32_t GameProcess::GetNextBonusAtLevel(int32_t level, Location location) const {
  const auto* bonus = BonusOf(location);
  // Relies on ascending levels, so the last entry tells whether anything lies ahead. With bonuses
  // at 10, 25 and 50, level 25 goes on to find 50, while level 50 returns noNextBonus here.
  if (!bonus || bonus->empty() || bonus->back().level <= level) return noNextBonus;
  for (const auto& entry : *bonus)
    if (entry.level > level) return entry.level;
  return noNextBonus;  // unreachable for a sorted table: the last entry lies above `level`
}

int32_t GameProcess::GetLastBonusAtLevel(int32_t level, Location location) const {
  const auto* bonus = BonusOf(location);
  if (!bonus || bonus->empty() || bonus->front().level > level) return 0;
  // Finds the first entry above level and returns the one before it: with bonuses at 10, 25 and
  // 50, level 30 gives 25 and level 10 gives 10. Starting at 1 is sound because the guard has
  // already established that the first entry is reached.
  for (size_t i = 1; i < bonus->size(); ++i)
    if ((*bonus)[i].level > level) return (*bonus)[i - 1].level;
  return 0;  // at or beyond the last bonus level
}

int32_t GameProcess::GetDiamondBonus(int32_t nextLevel, int32_t currentLevel, Location location) const {
  const auto* bonus = BonusOf(location);
  if (!bonus || bonus->empty() || bonus->back().level < currentLevel) return 0;
  // Counts bonuses above currentLevel up to and including nextLevel, so consecutive upgrades never
  // count one twice: 5 to 10 includes the bonus at 10, and 10 to 25 leaves it out. A nextLevel at
  // or below currentLevel yields 0.
  int64_t diamonds = 0;
  for (const auto& entry : *bonus)
    if (currentLevel < entry.level && entry.level <= nextLevel) diamonds += entry.superCash;
  return SaturateToInt32(diamonds);
}

double GameProcess::GetInstantCash(double idleCash) const {
  const Configuration::General& general = Config().general;
  const double cash = Number::RoundHalfEven(general.instantCoinTime * idleCash);
  // With no income yet the product is 0, so the configured base amount is granted instead. A
  // product that rounds down to 0 takes the same path.
  return cash > 0 ? cash : general.baseInstantCoin;
}

// --- Managers ---------------------------------------------------------------------------------

double GameProcess::GetManagerPrice(int32_t count, Location position) const {
  const StationKind* kind = FindStationKind(position);
  if (!kind) return 0;
  const Configuration::StationTuning& tuning = kind->tuning(Config());
  return Number::RoundHalfEven(tuning.baseManagerPrice * std::pow(static_cast<double>(tuning.hireManagerFactor), count));
}

ManagerProfile GameProcess::GetManagerProfile(Location location, double price, bool noJunior) const {
  const Configuration& config = Config();
  RandomSource& source = Source();
  ManagerProfile profile;
  profile.price = price;
  profile.location = location;

  // noJunior skips the first row by position without looking at its grade, so Junior has to stand
  // first in experienceRate.
  if (const auto grade = WeightedPick(config.experienceRate, noJunior ? 1 : 0, source))
    profile.experience = config.experienceRate[*grade].experience;

  const auto& skills = config.skillRate;
  // Found once before drawing, it serves both as the substitute skill and as the test for whether
  // any draw could succeed.
  const auto fallback = std::find_if(skills.begin(), skills.end(), [location](const Configuration::SkillRate& entry) {
    return IsSkillAllowedAt(entry.skill, location);
  });
  for (int32_t draw = 0; draw < maxSkillDraws; ++draw) {
    const auto pick = WeightedPick(skills, 0, source);
    // A skill not allowed at this location is discarded and drawn again, not replaced by a
    // neighbour, so the allowed skills keep their weights relative to one another.
    if (pick && IsSkillAllowedAt(skills[*pick].skill, location)) {
      profile.skill = skills[*pick].skill;
      return profile;
    }
    if (fallback == skills.end()) break;  // no entry could ever be allowed: drawing again cannot help
  }
  profile.skill = fallback != skills.end() ? fallback->skill : AllowedSkills(location).front();
  return profile;
}

const Configuration::SkillEffective* GameProcess::SkillEntry(Experience experience, ManagerSkill skill) const {
  // The effect, duration and cooldown getters all search through here, so they read the same row
  // even if the table lists a pair twice.
  return FindFirst(Config().skillEffective, [&](const Configuration::SkillEffective& entry) {
    return entry.experience == experience && entry.skill == skill;
  });
}

const Configuration::ExperienceRate* GameProcess::GradeEntry(Experience experience) const {
  // Shared by the avatar and both colour getters, which keeps a grade's looks coming from a single
  // row.
  return FindFirst(Config().experienceRate,
                   [&](const Configuration::ExperienceRate& entry) { return entry.experience == experience; });
}

int32_t GameProcess::GetManagerSkillEffective(Experience experience, ManagerSkill skill) const {
  const auto* entry = SkillEntry(experience, skill);
  return entry ? entry->effective : 0;
}

int32_t GameProcess::GetManagerSkillDuration(Experience experience, ManagerSkill skill) const {
  const auto* entry = SkillEntry(experience, skill);
  // The table's field for a boost's full duration is called remaining; it is a fixed setting here,
  // not a running countdown.
  return entry ? entry->remaining : 0;
}

int32_t GameProcess::GetManagerSkillCooldown(Experience experience, ManagerSkill skill) const {
  const auto* entry = SkillEntry(experience, skill);
  return entry ? entry->cooldown : 0;
}

std::string GameProcess::GetManagerAvatarSprite(Experience experience) const {
  const auto* entry = GradeEntry(experience);
  return entry ? entry->avatar : std::string();
}

std::string GameProcess::GetManagerSkillSprite(ManagerSkill skill, bool value) const {
  // Reads the same table that weights the skill draw, so a skill's icons and its chance sit in one
  // row.
  const auto* entry =
      FindFirst(Config().skillRate, [skill](const Configuration::SkillRate& rate) { return rate.skill == skill; });
  if (!entry) return {};
  return value ? entry->enableSprite : entry->disableSprite;
}

Color GameProcess::GetManagerTextColor(Experience experience) const {
  const auto* entry = GradeEntry(experience);
  return entry ? entry->textColor : Color{};
}

Color GameProcess::GetManagerBorderColor(Experience experience) const {
  const auto* entry = GradeEntry(experience);
  return entry ? entry->borderColor : Color{};
}
