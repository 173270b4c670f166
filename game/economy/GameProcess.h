// The economy rules: turns the tuning configuration and a station's level, a floor, or a manager's
// grade and skill into the numbers the game runs on. Keeps no state besides its two references.
//
// Precision: configuration floats are single precision and the sub-expressions the rules mark as
// single precision are evaluated in float; everything else is double, floats widened where they
// meet a double, products taken left to right. Whole-number rounding is half to even
// (Number::RoundHalfEven), double -> int32 goes through Number::ToInt32, and a logarithm to a base
// is log(x) / log(base) in double.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Random.h"
#include "game/core/Singleton.h"
#include "game/data/Configuration.h"
#include "game/data/Database.h"
#include "game/data/SavedEnums.h"
#include "game/economy/ElevatorProperties.h"
#include "game/economy/KitchenProperties.h"
#include "game/economy/RestaurantProperties.h"

// One per scene, found through Instance(). The rules need no scene: set `configuration` (and, in
// tests, `random`) on a plain instance and call; no lifecycle call is involved.
class GameProcess : public Singleton<GameProcess> {
 public:
  // Returned by GetNextBonusAtLevel when no bonus level lies ahead.
  static constexpr int32_t noNextBonus = std::numeric_limits<int32_t>::max();
  // Skill draws of one roll before it gives up on an unreachable allowed skill (bad configuration).
  static constexpr int32_t maxSkillDraws = 1000;

  const Configuration* configuration = nullptr;  // set by the scene; must be set before any call
  RandomSource* random = nullptr;                // nullptr: the host's shared source

  // --- Stations -------------------------------------------------------------------------------

  // Cash price of the 0-based floor `floor`.
  double GetFloorPrice(int32_t floor) const;
  // Diamond price of the floor: its cash price in minutes of `idleCash` per second, clamped to
  // [minSuperCashUnlock, maxSuperCashUnlock] (the minimum wins when the bounds cross).
  int32_t GetFloorPrice(int32_t floor, double idleCash) const;

  // Value per second one worker moves when a round trip is `loop` working periods of
  // capacity / workingSpeed seconds plus the walk of `distance` there and back.
  double GetTotalPerformance(int32_t loop, float distance, float movementSpeed, double workingSpeed,
                             double capacity) const;

  KitchenProperties GetKitchenProperties(float distance, int32_t floor, int32_t level,
                                         float multiplier) const;
  ElevatorProperties GetElevatorProperties(float distance, int32_t level) const;
  RestaurantProperties GetRestaurantProperties(float distance, int32_t level) const;

  // Cash price of `step` levels bought from `level`, less `reduce` percent (not rounded again);
  // infinity when the sum is too large for a double. `floor` matters for the kitchen only.
  double GetUpgradePrice(int32_t level, int32_t step, int32_t reduce, Location location,
                         int32_t floor) const;
  // Number of levels `cash` buys from `level` by the closed form of the geometric price series,
  // capped by the levels left below maxLevel; none when the next level's price is infinite. It works from the rounded single price and does not
  // round the sum, so for a wallet within a fraction of a percent of a summed price it may be one
  // level off what summing GetUpgradePrice gives (see the tests).
  int32_t GetMaxUpgradeLevel(double cash, int32_t reduce, int32_t level, Location location,
                             int32_t floor) const;
  // The same from the single price already worked out: `single` is GetUpgradePrice(level, 1, reduce,
  // location, floor) for a station's location (0 for an unknown one).
  int32_t GetMaxUpgradeLevelFromPrice(double cash, double single, int32_t level, Location location) const;
  int32_t GetMaxLevel(Location location) const;

  // Bonus levels. The configuration check refuses an empty bonus table; should one get through
  // (or for an unknown location) there is no bonus: noNextBonus, 0 and 0.
  int32_t GetNextBonusAtLevel(int32_t level, Location location) const;
  int32_t GetLastBonusAtLevel(int32_t level, Location location) const;
  // Diamonds earned going from `currentLevel` to `nextLevel`.
  int32_t GetDiamondBonus(int32_t nextLevel, int32_t currentLevel, Location location) const;

  // Size of an instant-cash reward for `idleCash` per second.
  double GetInstantCash(double idleCash) const;

  // --- Managers -------------------------------------------------------------------------------

  // Price of a manager for `position` when `count` have been hired before; 0 for an unknown kind.
  double GetManagerPrice(int32_t count, Location position) const;

  // A new manager with a rolled grade and skill. Draws exactly one number for the grade, then one
  // per skill attempt until a skill allowed at `location` comes up. If none has come up after
  // maxSkillDraws draws (a configuration the check should have refused), or skillRate holds no
  // allowed skill at all (then after the first draw, since drawing again cannot help), the skill is
  // the first allowed one of skillRate in table order, else the location's first allowed skill.
  // An empty grade range leaves the grade Junior.
  ManagerProfile GetManagerProfile(Location location, double price, bool noJunior) const;

  // The skill table entry of a grade and skill; 0 when the pair has no entry.
  int32_t GetManagerSkillEffective(Experience experience, ManagerSkill skill) const;
  int32_t GetManagerSkillDuration(Experience experience, ManagerSkill skill) const;
  int32_t GetManagerSkillCooldown(Experience experience, ManagerSkill skill) const;

  // Looks by grade or skill; an empty name or a transparent colour when the table has no entry.
  std::string GetManagerAvatarSprite(Experience experience) const;
  std::string GetManagerSkillSprite(ManagerSkill skill, bool value) const;
  Color GetManagerTextColor(Experience experience) const;
  Color GetManagerBorderColor(Experience experience) const;

 private:
  // Upgrade price curve of a location; all zero (station false) for an unknown one.
  struct UpgradeCurve {
    bool station = false;
    float upgradePriceFactor = 0;  // percent growth per level
    int32_t maxLevel = 0;
  };

  const Configuration& Config() const;
  RandomSource& Source() const;
  UpgradeCurve CurveOf(Location location) const;
  // Price of the first step of the location's series (the floor's price for a kitchen); 0 for an
  // unknown location.
  double BaseOf(Location location, int32_t floor) const;
  const std::vector<Configuration::NextBonusLevel>* BonusOf(Location location) const;
  const Configuration::SkillEffective* SkillEntry(Experience experience, ManagerSkill skill) const;
  const Configuration::ExperienceRate* GradeEntry(Experience experience) const;
};
