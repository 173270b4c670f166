// What a panel shows for one reward, the inbox title a claim of it gets, and its payment, each as
// the row of its kind says (RewardKinds).
#pragma once

#include <string>
#include <string_view>

#include "game/data/RewardTables.h"

namespace RewardItem {

// The amount a panel shows: cash as the short money text of what it would pay now, diamonds and
// stamina as their number, a hero card as 1 (the one card it gives), a chest as its kind.
std::string AmountText(const RewardData& reward);
// The same with its sign: "+12".
std::string GainText(const RewardData& reward);
// The title of an inbox entry that `source` ("Daily", "PlayTime"; empty for a chest) posts for
// `reward`: "Daily REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", "Daily Lin REWARD IS CLAIM ...",
// "GOLD REWARD IS CLAIM ...".
std::string InboxTitle(std::string_view source, const RewardData& reward);
// Pays `reward` through the hub's wallet, the stamina meter or the heroes; a chest pays nothing (a
// chest is posted as its list of rewards).
void Grant(const RewardData& reward);

}  // namespace RewardItem
