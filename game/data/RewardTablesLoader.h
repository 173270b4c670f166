// Reads the reward tables (rewards.json) and the shop's offers (shop.json), and refuses tables the
// ladders, chests, inbox and shop cannot run on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/RewardTables.h"

template <class T>
struct TableResult {
  std::optional<T> table;  // empty when the file is refused
  // Empty on success; otherwise "<file>: <entry> <rule>", e.g.
  // "content/rewards.json: chests.goldReward.timeInMin must be at least 1 minute".
  std::string error;
};

// rewards.json is {"dailyRewards": [RewardData x 30], "playTimeReward": [RewardData x 1..18],
// "chests": {"bronzeReward": {"timeInMin", "rewards"}, "silverReward", "goldReward", "diamondReward",
// "legendaryReward"}, "inbox": [{"id", "rewardName", "rewardSp", "reward": [RewardData]}]}, a
// RewardData being {"rewardAmount", "rewardType" (0 diamonds, 1 cash, 2 stamina, 3 chest, 4 hero
// card), "rewardSp"} and, for cash only, an optional "cashMinutes"; every other member required.
// Rules: the ladders' lengths; every chest opens after at least a minute; diamonds, cash and stamina
// of at least 1; a chest reward names a chest kind (0..4) and no chest holds a chest; an inbox entry
// has a unique, non-empty id. Hero ids are checked against the hero table afterwards (HeroIds feeds
// HeroTableLoader).
//
// Cash that grows with the game, the same form wherever cash is handed out (ladders, chests, inbox):
//   {"rewardAmount": 500, "rewardType": 1, "rewardSp": "Coin", "cashMinutes": 10}
// pays 10 minutes of the idle income at the moment it is paid, and never less than the 500 of
// rewardAmount (which is all it pays while the idle rate is 0, before every station is managed);
// the panels show what it would pay now. "cashMinutes" must be a finite number above 0 and at most
// maxCashMinutes, and only a cash reward may carry it. Without it, the amount is fixed. The shop's
// instant cash is stated in units of income already (each unit is general.instantCoinTime seconds
// of the idle income, at least general.baseInstantCoin), so its offers keep their own form.
//
// shop.json is {"coinProduct": [{"value", "price"}], "boostProduct": [{"time", "value", "price"}]}:
// every value, time and price at least 1 and a boost's multiplier at least 2.
class RewardTablesLoader {
 public:
  static constexpr size_t dailyLength = 30;
  static constexpr size_t playTimeSlots = 18;
  static constexpr int32_t maxCashMinutes = 7 * 24 * 60;

  [[nodiscard]] static TableResult<RewardTables> LoadRewards(const std::filesystem::path& path);
  [[nodiscard]] static TableResult<RewardTables> RewardsFromText(std::string_view text, std::string_view fileName);
  [[nodiscard]] static TableResult<ShopTable> LoadShop(const std::filesystem::path& path);
  [[nodiscard]] static TableResult<ShopTable> ShopFromText(std::string_view text, std::string_view fileName);

  // Every hero id a reward of the tables can hand out.
  static std::vector<int32_t> HeroIds(const RewardTables& tables);
  // The largest amount of `type` one reward of the tables hands out, 0 when none does: no claim
  // can post more in one inbox item.
  static int32_t LargestAmount(const RewardTables& tables, RewardType type);
  // The most minutes of income one cash reward of the tables pays, 0 when none grows with the game.
  static double LargestCashMinutes(const RewardTables& tables);
};
