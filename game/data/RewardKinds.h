// What the game knows of each kind of reward (RewardType), in one row per kind: the rule its amount
// follows in the content tables, how a panel shows it, what an inbox title names for it and whom
// it is paid through. The rows are data; the panels and the inbox act on them (RewardItem), and the
// loader checks the tables with them. A new kind is a member of RewardType with its stored name, a
// row in RewardKinds.cpp and the content entries that hand it out.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "game/data/RewardTables.h"

struct RewardKind {
  enum class Shown { Count, Money, OneCard };           // the amount as a number, as money, as one card
  enum class Named { Nothing, ChestKind, Hero };        // what the amount names, for an inbox title
  enum class PaidTo { Nobody, Diamonds, Cash, Stamina, Heroes };  // the hub's wallet, the meter, the heroes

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
  Shown shown = Shown::Count;
  // A hero's amount is also checked against the hero table (RewardTablesLoader::HeroIds).
  Named named = Named::Nothing;
  PaidTo paidTo = PaidTo::Nobody;
};

namespace RewardKinds {

const RewardKind& Of(RewardType type);
// The first rule `reward` breaks in a content table, "<path>.<member> <rule>", or empty.
std::string BrokenRule(const RewardData& reward, const std::string& path, bool insideChest);

}  // namespace RewardKinds
