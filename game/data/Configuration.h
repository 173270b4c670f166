// The tuning data: every economic constant of the game, read-only at run time. Loaded from
// content/configuration.json and checked by ConfigurationLoader before anything uses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "game/data/HeroCardDetails.h"
#include "game/data/RewardTables.h"
#include "game/data/SavedEnums.h"

struct Configuration {
  struct General {
    std::string dataName;     // key of the saved state in the key-value store
    double startCash = 0;     // wallet cash of a new player
    int32_t startDiamond = 0;
    int32_t idleCashRate = 0;     // percent of the bottleneck paid as idle cash per second
    int32_t minOfflineTime = 0;   // seconds; shorter absences pay nothing
    int32_t maxOfflineTime = 0;   // seconds; longest absence counted
    int32_t baseInstantCoin = 0;  // smallest instant-cash reward
    int32_t instantCoinTime = 0;  // seconds of idle income an instant-cash reward is worth
  };

  struct Boost {
    int32_t boostIncomeDuration = 0;     // seconds per rewarded video
    int32_t boostIncomeEffective = 0;    // multiplier while the video boost runs
    int32_t boostIncomeMaxDuration = 0;  // cap of the accumulated video boost, seconds
    int32_t onlineBoostEffective = 0;    // permanent multiplier while the game runs
    int32_t offlineBoostEffective = 0;   // multiplier of offline earnings
  };

  struct NextBonusLevel {
    int32_t level = 0;      // a bonus level
    int32_t superCash = 0;  // diamonds granted when an upgrade reaches or passes it
  };

  // What every kind of station is tuned by: its top level, the price of its managers, the growth of
  // its upgrade prices and the levels that pay diamonds. Each kind's record adds its own numbers.
  struct StationTuning {
    int32_t maxLevel = 0;
    int32_t baseManagerPrice = 0;
    float hireManagerFactor = 0;   // growth of the manager price per manager hired
    float upgradePriceFactor = 0;  // percent
    std::vector<NextBonusLevel> bonus;
  };

  struct Kitchen : StationTuning {
    int32_t maxFloor = 0;
    int32_t barrierStep = 0;  // floors between two barriers; also the first barrier's position
    int32_t baseUnlockPrice = 0;
    int32_t minSuperCashUnlock = 0;
    int32_t maxSuperCashUnlock = 0;
    float baseCookingTime = 0;  // divisor: load -> working speed
    float baseWalkingSpeed = 0;
    float unlockPriceFactor = 0;
    float upgradeBonusFactor = 0;   // percent
    float unlockBarrierFactor = 0;  // extra floor-price growth per barrier passed
    float transporterCapacityFactor = 0;
    std::vector<int32_t> bonusTransporterLevel;  // levels that add one worker
  };

  struct Elevator : StationTuning {
    int32_t baseUpgradePrice = 0;
    float loadFactor = 0;         // percent over baseUpgradePrice of the level-1 load
    float baseLoadingTime = 0;    // divisor: load -> loading speed
    float baseMovementSpeed = 0;  // divisor in the trip time
    float movementSpeedFactor = 0;     // percent of baseMovementSpeed added per level
    float upgradeLoadBonusFactor = 0;  // percent
  };

  struct Restaurant : StationTuning {
    int32_t baseUpgradePrice = 0;
    float baseLoadingTime = 0;   // divisor: load -> loading speed
    float baseWalkingSpeed = 0;  // divisor in the walk time
    float loadFactor = 0;        // percent of baseUpgradePrice one waiter carries at level 1
    float upgradeLoadBonusFactor = 0;  // percent
    std::vector<int32_t> bonusWaiterLevel;  // levels that add one waiter
  };

  struct FreeCash {
    int32_t diamondBonus = 0;    // diamonds per claim
    int32_t watchAdLimited = 0;  // videos that may be watched for it
    int32_t cooldownPerAds = 0;  // seconds of cooldown once the videos are used up
    std::string timeServer;      // base address of the network time endpoint, ending in "/"
  };

  struct Barrier {
    int32_t unlockDuration = 0;     // seconds the unlock takes
    int32_t diamondToUnlock = 0;    // diamonds to finish at once
    int32_t reduceProcessTime = 0;  // seconds one video removes
  };

  struct SkillRate {
    int32_t rate = 0;  // weight in the draw of a new manager's skill
    ManagerSkill skill = ManagerSkill::UpgradeCost;
    std::string enableSprite;
    std::string disableSprite;
  };

  struct ExperienceRate {
    int32_t rate = 0;  // weight in the draw of a new manager's grade
    std::string avatar;
    Color textColor;    // channels in 0..1: the loader clamps what lies outside
    Color borderColor;  // likewise
    Experience experience = Experience::Junior;
  };

  struct SkillEffective {
    int32_t effective = 0;  // strength of the skill
    int32_t cooldown = 0;   // seconds of rest after the active period
    int32_t remaining = 0;  // seconds the skill stays active
    ManagerSkill skill = ManagerSkill::UpgradeCost;
    Experience experience = Experience::Junior;
  };

  General general;
  Boost boost;
  Kitchen kitchen;
  Elevator elevator;
  Restaurant restaurant;
  FreeCash freeCash;
  std::vector<Barrier> barrier;  // the barrier after n * barrierStep floors uses entry n - 1
  std::vector<SkillRate> skillRate;
  std::vector<ExperienceRate> experienceRate;  // the Junior entry first
  std::vector<SkillEffective> skillEffective;
  // Not a member of configuration.json: the hero table of heroes.json beside it (HeroTableLoader).
  HeroCardDetails heroes;
  // Likewise: the reward tables of rewards.json and the shop's offers of shop.json (RewardTablesLoader).
  RewardTables rewards;
  ShopTable shop;
};
