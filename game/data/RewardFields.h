// The JSON members of the reward records, listed once for the content tables and the saved inbox.
#pragma once

#include "game/data/RewardTables.h"

// Hands each member's JSON name and a reference to it to a visitor, so the same overloads serve
// MemberReader for reading and Writer for writing. Both call Fields unqualified and find it by
// argument-dependent lookup, so an overload must stay in its record's namespace. The order of the
// lines is the order of the written text and decides which failure is reported first.
template <class V>
void Fields(V& v, RewardData& r) {
  v("rewardAmount", r.rewardAmount);
  v("rewardType", r.rewardType);
  v("rewardSp", r.rewardSp);
  // Held in a std::optional, so it may be absent even in a strict reading, and the writer leaves
  // it out when empty.
  v("cashMinutes", r.cashMinutes);
}
template <class V>
void Fields(V& v, ChestReward& r) {
  v("timeInMin", r.timeInMin);
  v("rewards", r.rewards);
}
template <class V>
void Fields(V& v, ChestDetails& r) {
  v("bronzeReward", r.bronzeReward);
  v("silverReward", r.silverReward);
  v("goldReward", r.goldReward);
  v("diamondReward", r.diamondReward);
  v("legendaryReward", r.legendaryReward);
}
template <class V>
void Fields(V& v, InboxStartEntry& r) {
  v("id", r.id);
  v("rewardName", r.rewardName);
  v("rewardSp", r.rewardSp);
  v("reward", r.reward);
}
template <class V>
void Fields(V& v, RewardTables& r) {
  v("dailyRewards", r.dailyRewards);
  v("playTimeReward", r.playTimeReward);
  v("chests", r.chests);
  v("inbox", r.inbox);
}
template <class V>
void Fields(V& v, CoinProduct& r) {
  v("value", r.value);
  v("price", r.price);
}
template <class V>
void Fields(V& v, BoostProduct& r) {
  v("time", r.time);
  v("value", r.value);
  v("price", r.price);
}
template <class V>
void Fields(V& v, ShopTable& r) {
  v("coinProduct", r.coinProduct);
  v("boostProduct", r.boostProduct);
}
