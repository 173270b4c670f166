// The inbox title a claim of each kind of reward gets: its source, and what the kind names.
#include <gtest/gtest.h>

#include "game/rewards/RewardItem.h"

namespace {

// Sets only the type and amount; the other fields keep whatever the default construction of
// RewardData gives them.
RewardData Reward(RewardType type, int32_t amount) {
  RewardData reward;
  reward.rewardType = type;
  reward.rewardAmount = amount;
  return reward;
}

TEST(RewardItemTest, AnInboxTitleNamesItsSourceAndWhatTheKindNames) {
  // For a chest the amount picks the word in the title: 0 gives BROZE, 2 GOLD and 4 LEGENDARY. The
  // amounts 50 and 5 of the other kinds leave no trace. Titles are compared letter for letter,
  // spelling included.
  const struct {
    const char* source;
    RewardData reward;
    const char* title;
  } cases[] = {
      {"Daily", Reward(RewardType::Daimond, 50), "Daily REWARD IS CLAIM YOU CAN COLLECT REWARD NOW"},
      {"PlayTime", Reward(RewardType::Stamina, 5), "PlayTime REWARD IS CLAIM YOU CAN COLLECT REWARD NOW"},
      {"Daily", Reward(RewardType::Chest, 2), "Daily GOLD REWARD IS CLAIM YOU CAN COLLECT REWARD NOW"},
      {"", Reward(RewardType::Chest, 0), "BROZE REWARD IS CLAIM YOU CAN COLLECT REWARD NOW"},
      {"", Reward(RewardType::Chest, 4), "LEGENDARY REWARD IS CLAIM YOU CAN COLLECT REWARD NOW"},
  };
  for (const auto& c : cases) EXPECT_EQ(RewardItem::InboxTitle(c.source, c.reward), c.title) << c.title;
}

}  // namespace
