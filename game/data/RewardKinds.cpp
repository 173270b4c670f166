// The row of each reward kind, and the rule a table's reward is checked by.
#include "game/data/RewardKinds.h"

#include <cassert>
#include <cmath>
#include <iterator>

#include "game/data/RewardTablesLoader.h"

namespace {

using Shown = RewardKind::Shown;
using Named = RewardKind::Named;
using PaidTo = RewardKind::PaidTo;

// In the order of RewardType's numbers.
constexpr RewardKind kinds[] = {
    // Daimond
    {.counted = true, .paidTo = PaidTo::Diamonds},
    // Coin
    {.counted = true, .growsWithIncome = true, .shown = Shown::Money, .paidTo = PaidTo::Cash},
    // Stamina
    {.counted = true, .paidTo = PaidTo::Stamina},
    // Chest: posted as the chest's list of rewards, so the item itself pays nothing.
    {.leastAmount = 0,
     .mostAmount = chestKinds - 1,
     .amountRule = "must be a chest kind (0 Bronze .. 4 Legendary)",
     .refusedInChest = "is a chest inside a chest, which would pay nothing",
     .named = Named::ChestKind},
    // HeroCard: the id is checked against the hero table once both are loaded (HeroTableLoader).
    {.leastAmount = 0,
     .amountRule = "must be a hero id (0 or more)",
     .shown = Shown::OneCard,
     .named = Named::Hero,
     .paidTo = PaidTo::Heroes},
};
static_assert(std::size(kinds) == std::size(StoredEnum<RewardType>::names), "one row per reward kind");

}  // namespace

const RewardKind& RewardKinds::Of(RewardType type) {
  const auto index = static_cast<size_t>(type);
  assert(index < std::size(kinds) && "the readers accept only the stored reward kinds");
  return kinds[index];
}

std::string RewardKinds::BrokenRule(const RewardData& reward, const std::string& path, bool insideChest) {
  if (static_cast<size_t>(reward.rewardType) >= std::size(kinds)) return path + ".rewardType is unknown";
  const RewardKind& kind = Of(reward.rewardType);
  if (reward.cashMinutes) {
    if (!kind.growsWithIncome) return path + ".cashMinutes is for cash rewards only (rewardType 1)";
    const double minutes = *reward.cashMinutes;
    if (!std::isfinite(minutes) || minutes <= 0) return path + ".cashMinutes must be a finite number of minutes above 0";
    if (minutes > RewardTablesLoader::maxCashMinutes)
      return path + ".cashMinutes must be at most " + std::to_string(RewardTablesLoader::maxCashMinutes) +
             " minutes (a week of income)";
  }
  if (insideChest && kind.refusedInChest) return path + " " + kind.refusedInChest;
  if (reward.rewardAmount < kind.leastAmount || reward.rewardAmount > kind.mostAmount)
    return path + ".rewardAmount " + kind.amountRule;
  return {};
}
