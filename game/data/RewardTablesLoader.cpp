// Reads rewards.json and shop.json and checks the rules the reward ladders, chests, inbox and shop rely on.
#include "game/data/RewardTablesLoader.h"

#include <algorithm>

#include "game/data/JsonFile.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/RewardFields.h"
#include "game/data/RewardKinds.h"

namespace {

// Turns JSON text into a table that is either accepted whole or refused with one message. FromFile
// fetches the text and passes it to FromText, which parses it, reads the records and then runs the
// FirstBroken overload for the table's type; the first failure ends the load. The functions after
// the loaders walk the rewards of a loaded table to collect hero ids or find a largest value.
std::string At(std::string_view list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// The index goes into the path, so a bad third reward of the gold chest is reported as
// "chests.goldReward.rewards[2].rewardAmount must be at least 1". An empty list breaks nothing
// here; callers that need entries check for that themselves.
std::string BrokenList(const std::vector<RewardData>& rewards, const std::string& path, bool insideChest) {
  for (size_t i = 0; i < rewards.size(); ++i)
    if (std::string broken = RewardKinds::BrokenRule(rewards[i], At(path, i), insideChest); !broken.empty()) return broken;
  return {};
}

// Returns the message of the first broken rule, or an empty string when the tables keep them all,
// so a table with several mistakes shows them one load at a time.
std::string FirstBroken(const RewardTables& tables) {
  if (tables.dailyRewards.size() != RewardTablesLoader::dailyLength)
    return "dailyRewards must hold exactly " + std::to_string(RewardTablesLoader::dailyLength) +
           " rewards, one per day of the cycle (it holds " + std::to_string(tables.dailyRewards.size()) + ")";
  if (tables.playTimeReward.empty() || tables.playTimeReward.size() > RewardTablesLoader::playTimeSlots)
    return "playTimeReward must hold 1 to " + std::to_string(RewardTablesLoader::playTimeSlots) + " rewards (it holds " +
           std::to_string(tables.playTimeReward.size()) + ")";
  if (std::string broken = BrokenList(tables.dailyRewards, "dailyRewards", false); !broken.empty()) return broken;
  if (std::string broken = BrokenList(tables.playTimeReward, "playTimeReward", false); !broken.empty()) return broken;
  // Must keep the order of ChestDetails::All(), because the index pairs each name with its chest;
  // otherwise a message would name the wrong one.
  const char* chestNames[] = {"bronzeReward", "silverReward", "goldReward", "diamondReward", "legendaryReward"};
  const auto chests = tables.chests.All();
  for (size_t c = 0; c < chests.size(); ++c) {
    const std::string path = std::string("chests.") + chestNames[c];
    if (chests[c]->timeInMin < 1) return path + ".timeInMin must be at least 1 minute";
    if (chests[c]->rewards.empty()) return path + ".rewards must hold at least one reward";
    // Passing true makes a reward of kind Chest fail here, while the ladders and the inbox may
    // hold one.
    if (std::string broken = BrokenList(chests[c]->rewards, path + ".rewards", true); !broken.empty()) return broken;
  }
  for (size_t i = 0; i < tables.inbox.size(); ++i) {
    const InboxStartEntry& entry = tables.inbox[i];
    const std::string path = At("inbox", i);
    if (entry.id.empty()) return path + ".id must not be empty";
    // Compares with earlier entries only, so the later duplicate is the one reported: if entries 0
    // and 2 share an id, the message is for inbox[2] and names inbox[0].
    for (size_t j = 0; j < i; ++j)
      if (tables.inbox[j].id == entry.id)
        return path + ".id \"" + entry.id + "\" is already used by " + At("inbox", j) +
               " (the id remembers that the entry was collected)";
    if (entry.reward.empty()) return path + ".reward must hold at least one reward";
    if (std::string broken = BrokenList(entry.reward, path + ".reward", false); !broken.empty()) return broken;
  }
  return {};
}

// Either list may be empty; only the offers present are checked.
std::string FirstBroken(const ShopTable& shop) {
  for (size_t i = 0; i < shop.coinProduct.size(); ++i) {
    const CoinProduct& offer = shop.coinProduct[i];
    if (offer.value < 1) return At("coinProduct", i) + ".value must be at least 1";
    if (offer.price < 1) return At("coinProduct", i) + ".price must be at least 1 diamond";
  }
  for (size_t i = 0; i < shop.boostProduct.size(); ++i) {
    const BoostProduct& offer = shop.boostProduct[i];
    if (offer.time < 1) return At("boostProduct", i) + ".time must be at least 1 second";
    // A multiplier of 1 would change nothing, so 2 is the least that can be sold.
    if (offer.value < 2) return At("boostProduct", i) + ".value must be a multiplier of at least 2";
    if (offer.price < 1) return At("boostProduct", i) + ".price must be at least 1 diamond";
  }
  return {};
}

// The table in a refused result stays default-constructed; `error` tells it apart from a loaded
// one.
template <class T>
TableResult<T> Refused(std::string_view fileName, const std::string& error) {
  TableResult<T> result;
  result.error = std::string(fileName) + ": " + error;
  return result;
}

template <class T>
TableResult<T> FromText(std::string_view text, std::string_view fileName) {
  JsonFile::Parsed parsed = JsonFile::ParseObject(text);
  if (!parsed.error.empty()) return Refused<T>(fileName, parsed.error);
  try {
    T table;
    // fillMissing stays false, so a missing member or an unknown enumeration number refuses the
    // table instead of being filled or repaired.
    JsonRecord::Reading reading;
    JsonRecord::Read(parsed.json, "", table, reading);
    std::string error = std::move(reading.error);
    // The rules run only on a complete reading; after a failure the table would still hold default
    // values, and a rule broken by those would hide the real cause.
    if (error.empty()) error = FirstBroken(table);
    if (!error.empty()) return Refused<T>(fileName, error);
    return TableResult<T>{std::move(table), {}};
  } catch (const std::exception& failure) {
    return Refused<T>(fileName, std::string("could not be loaded (") + failure.what() + ")");
  }
}

template <class T>
TableResult<T> FromFile(const std::filesystem::path& path) {
  const std::string fileName = path.string();
  const auto text = JsonFile::ReadText(path);
  // ReadText gives no reason, so a folder, an oversized file and a failed read all get this
  // message.
  if (!text) return Refused<T>(fileName, "could not be read");
  return FromText<T>(*text, fileName);
}

}  // namespace

TableResult<RewardTables> RewardTablesLoader::LoadRewards(const std::filesystem::path& path) {
  return FromFile<RewardTables>(path);
}
TableResult<RewardTables> RewardTablesLoader::RewardsFromText(std::string_view text, std::string_view fileName) {
  return FromText<RewardTables>(text, fileName);
}
TableResult<ShopTable> RewardTablesLoader::LoadShop(const std::filesystem::path& path) { return FromFile<ShopTable>(path); }
TableResult<ShopTable> RewardTablesLoader::ShopFromText(std::string_view text, std::string_view fileName) {
  return FromText<ShopTable>(text, fileName);
}

namespace {
// Calls `visit` with every reward of the ladders, the chests and the starting inbox entries.
template <class Visit>
void ForEachReward(const RewardTables& tables, Visit visit) {
  const auto all = [&visit](const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards) visit(reward);
  };
  all(tables.dailyRewards);
  all(tables.playTimeReward);
  // A chest's contents are visited once, however many rewards name that chest.
  for (const ChestReward* chest : tables.chests.All()) all(chest->rewards);
  for (const InboxStartEntry& entry : tables.inbox) all(entry.reward);
}
}  // namespace

// Goes by the kind's row rather than by HeroCard itself, so a new kind that names a hero is
// included. Ids come in visiting order and repeat when several rewards give the same hero.
std::vector<int32_t> RewardTablesLoader::HeroIds(const RewardTables& tables) {
  std::vector<int32_t> ids;
  ForEachReward(tables, [&ids](const RewardData& reward) {
    if (RewardKinds::Of(reward.rewardType).named == RewardKind::Named::Hero) ids.push_back(reward.rewardAmount);
  });
  return ids;
}

// Returns 0 when no reward has this type. With Coin rewards of 200 and 500 and a Stamina reward of
// 900, asking for Coin gives 500. Cash stated in minutes counts only with its rewardAmount, the
// least it pays.
int32_t RewardTablesLoader::LargestAmount(const RewardTables& tables, RewardType type) {
  int32_t largest = 0;
  ForEachReward(tables, [&](const RewardData& reward) {
    if (reward.rewardType == type) largest = std::max(largest, reward.rewardAmount);
  });
  return largest;
}

double RewardTablesLoader::LargestCashMinutes(const RewardTables& tables) {
  double largest = 0;
  // A fixed amount counts as 0 minutes, so the result is 0 when no reward is stated in minutes.
  ForEachReward(tables, [&](const RewardData& reward) { largest = std::max(largest, reward.cashMinutes.value_or(0)); });
  return largest;
}
