// The row of each reward kind as the content tables meet it: which amounts it accepts, whether a
// chest may hold it and whether it may grow with the income.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "game/data/RewardKinds.h"

namespace {

RewardData Reward(RewardType type, int32_t amount, std::optional<double> cashMinutes = std::nullopt) {
  RewardData reward;
  reward.rewardType = type;
  reward.rewardAmount = amount;
  reward.cashMinutes = cashMinutes;
  return reward;
}

struct KindCase {
  RewardType type;
  int32_t least;
  std::optional<int32_t> most;  // none: any amount from the least up
  bool inChest;
  bool growsWithIncome;
};

TEST(RewardKindsTest, EachKindAcceptsItsAmountsAndNoOthers) {
  const KindCase cases[] = {
      {RewardType::Daimond, 1, std::nullopt, true, false},
      {RewardType::Coin, 1, std::nullopt, true, true},
      {RewardType::Stamina, 1, std::nullopt, true, false},
      {RewardType::Chest, 0, 4, false, false},
      {RewardType::HeroCard, 0, std::nullopt, true, false},
  };
  static_assert(std::size(cases) == std::size(StoredEnum<RewardType>::names), "a case per kind");
  for (const KindCase& c : cases) {
    SCOPED_TRACE(NameOf(c.type));
    const int32_t most = c.most.value_or(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(RewardKinds::BrokenRule(Reward(c.type, c.least), "r", false), "");
    EXPECT_EQ(RewardKinds::BrokenRule(Reward(c.type, most), "r", false), "");
    EXPECT_EQ(RewardKinds::BrokenRule(Reward(c.type, c.least - 1), "r", false).rfind("r.rewardAmount must be ", 0), 0u);
    if (c.most) {
      EXPECT_EQ(RewardKinds::BrokenRule(Reward(c.type, most + 1), "r", false).rfind("r.rewardAmount must be ", 0), 0u);
    }
    EXPECT_EQ(RewardKinds::BrokenRule(Reward(c.type, c.least), "r", true).empty(), c.inChest);
    EXPECT_EQ(RewardKinds::BrokenRule(Reward(c.type, c.least, 10.0), "r", false).empty(), c.growsWithIncome);
  }
}

}  // namespace
