// The reward and shop tables of content/rewards.json and content/shop.json: what the daily and
// play-time ladders, the five chests, the inbox's starting entries and the diamond shop hand out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/SavedEnums.h"

// What a reward gives; stored by number in the tables and in the inbox's saved entries. What the
// game does with each kind is its row in RewardKinds.
enum class RewardType : int32_t { Daimond = 0, Coin = 1, Stamina = 2, Chest = 3, HeroCard = 4 };

// One reward: `rewardAmount` is diamonds, cash, stamina points, a chest kind (ChestType) or a hero id.
// Cash may also be stated in minutes of income: `cashMinutes` of the idle rate at the moment it is
// paid, with `rewardAmount` as the least it pays (RewardCash), so it keeps its worth as the tower grows.
struct RewardData {
  int32_t rewardAmount = 0;
  RewardType rewardType = RewardType::Daimond;
  std::string rewardSp;  // picture
  std::optional<double> cashMinutes;  // cash only; empty for a fixed amount
};

enum class ChestType : int32_t { Bronze = 0, Silver = 1, Gold = 2, Diamond = 3, Legendary = 4 };
inline constexpr int32_t chestKinds = 5;

struct ChestReward {
  int32_t timeInMin = 4;  // minutes the chest takes to open
  std::vector<RewardData> rewards;
};

struct ChestDetails {
  ChestReward bronzeReward;
  ChestReward silverReward;
  ChestReward goldReward;
  ChestReward diamondReward;
  ChestReward legendaryReward;

  const ChestReward& Of(ChestType type) const { return *All()[static_cast<size_t>(type)]; }
  std::array<const ChestReward*, chestKinds> All() const {
    return {&bronzeReward, &silverReward, &goldReward, &diamondReward, &legendaryReward};
  }
};

// An inbox entry the game starts with. Each is offered once per player: its id is remembered when
// it has been collected.
struct InboxStartEntry {
  std::string id;
  std::string rewardName;  // title
  std::string rewardSp;    // picture
  std::vector<RewardData> reward;
};

struct RewardTables {
  std::vector<RewardData> dailyRewards;    // day 1 first; exactly 30
  std::vector<RewardData> playTimeReward;  // first slot first; 1 to 18
  ChestDetails chests;
  std::vector<InboxStartEntry> inbox;
};

// One instant-cash offer: `value` units of instant cash for `price` diamonds.
struct CoinProduct {
  int32_t value = 0;
  int32_t price = 0;
};

// One boost item: `time` seconds of a boost of multiplier `value`, for `price` diamonds.
struct BoostProduct {
  int32_t time = 0;
  int32_t value = 0;
  int32_t price = 0;
};

template <>
struct StoredEnum<RewardType> {
  static constexpr const char* type = "RewardType";
  static constexpr const char* names[] = {"Daimond", "Coin", "Stamina", "Chest", "HeroCard"};
};
template <>
struct StoredEnum<ChestType> {
  static constexpr const char* type = "ChestType";
  static constexpr const char* names[] = {"Bronze", "Silver", "Gold", "Diamond", "Legendary"};
};

struct ShopTable {
  std::vector<CoinProduct> coinProduct;
  std::vector<BoostProduct> boostProduct;
};
