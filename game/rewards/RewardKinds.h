// What the game knows of each kind of reward (RewardType), in one row per kind: the rule its amount
// follows in the content tables, what a panel shows for it, what an inbox title names, and how it is
// paid. Everything that treats kinds differently reads the row, so a new kind is a member of
// RewardType with its stored name, a row in RewardKinds.cpp and the content entries that hand it out.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/data/RewardTables.h"

struct RewardKind {
  // The amount is a quantity gained (diamonds, cash, stamina points): a ladder slot shows it with its
  // sign, and a stored inbox item is brought down to the largest the tables hand out.
  bool counted = false;
  // Only cash may be stated in minutes of income (RewardCash).
  bool growsWithIncome = false;
  // The amounts the tables may state, and the rule's text for a message.
  int32_t leastAmount = 1;
  int32_t mostAmount = std::numeric_limits<int32_t>::max();
  const char* amountRule = "must be at least 1";
  // Why a chest may not hold it; none when it may.
  const char* refusedInChest = nullptr;
  // What a panel shows as its amount.
  std::string (*amountText)(const RewardData& reward) = nullptr;
  // What an inbox title names for it ("" for nothing): the chest's kind, the hero's name.
  std::string (*subject)(int32_t amount) = nullptr;
  // Pays it to the player: through the hub, the stamina meter or the heroes.
  void (*grant)(const RewardData& reward) = nullptr;
};

namespace RewardKinds {

const RewardKind& Of(RewardType type);

// The first rule `reward` breaks in a content table, "<path>.<member> <rule>", or empty.
std::string BrokenRule(const RewardData& reward, const std::string& path, bool insideChest);
// The amount a panel shows: cash as the short money text of what it would pay now, diamonds and
// stamina as their number, a hero card as 1 (the one card it gives), a chest as its kind.
std::string AmountText(const RewardData& reward);
// The same with its sign: "+12".
std::string GainText(const RewardData& reward);
// The title of an inbox entry that `source` ("Daily", "PlayTime"; empty for a chest) posts for
// `reward`: "Daily REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", "Daily Lin REWARD IS CLAIM ...",
// "GOLD REWARD IS CLAIM ...".
std::string InboxTitle(std::string_view source, const RewardData& reward);
// Pays `reward`; a chest pays nothing (a chest is posted as its list of rewards).
void Grant(const RewardData& reward);

}  // namespace RewardKinds
