// The one list of every saved record's members, in saved order. The JSON writer and reader both
// walk it, so the two can never disagree on a name or an order.
#pragma once

#include "game/data/Database.h"
#include "game/data/StationKinds.h"

// Hands the members of the saved records, one at a time and with their JSON names, to a visitor
// `v` that decides what happens to them. A nested record or a list is passed whole, and the
// visitor goes down into it through the Fields overload of its type. The records come in as
// non-const references so that a reader can assign to them. The order of the calls is the order of
// the text.
template <class V>
void Fields(V& v, KitchenData& r) {
  v("level", r.level);
  v("floor", r.floor);
  v("cash", r.cash);
}

template <class V>
void Fields(V& v, ElevatorData& r) {
  v("level", r.level);
  v("cash", r.cash);
}

template <class V>
void Fields(V& v, RestaurantData& r) {
  v("level", r.level);
}

template <class V>
void Fields(V& v, BarrierData& r) {
  // The visitor receives the enumeration itself, so it needs a case for enumeration types beside
  // numbers, text and records.
  v("state", r.state);
  v("unlockRemaining", r.unlockRemaining);
  v("nextBarrierFloor", r.nextBarrierFloor);
}

template <class V>
void Fields(V& v, Boost& r) {
  v("duration", r.duration);
  v("effective", r.effective);
  v("remaining", r.remaining);
}

template <class V>
void Fields(V& v, BoostData& r) {
  v("boostRemaining", r.boostRemaining);
  // The entries sit behind unique_ptr, so a visitor that reads has to allocate a Boost for each
  // one before it can fill it.
  v("boosts", r.boosts);
}

template <class V>
void Fields(V& v, ManagerProfile& r) {
  v("assign", r.assign);
  v("price", r.price);
  v("kitchenFloor", r.kitchenFloor);
  v("remainingTime", r.remainingTime);
  v("lastActive", r.lastActive);
  v("location", r.location);
  v("skill", r.skill);
  v("state", r.state);
  v("experience", r.experience);
}

template <class V>
void Fields(V& v, Item& r) {
  v("duration", r.duration);
  v("effective", r.effective);
  v("itemCount", r.itemCount);
}

template <class V>
void Fields(V& v, FreeCoinData& r) {
  v("free", r.free);
  v("watchAds", r.watchAds);
  v("lastTimeWatchAd", r.lastTimeWatchAd);
  v("lastTimeGetFree", r.lastTimeGetFree);
}

template <class V>
void Fields(V& v, SoundSetting& r) {
  v("sound", r.sound);
  v("music", r.music);
}

template <class V>
void Fields(V& v, Restaurant& r) {
  v("idleCash", r.idleCash);
  v("dateTime", r.dateTime);
  v("boost", r.boost);
  v("barrier", r.barrier);
  v("elevator", r.elevator);
  v("restaurant", r.restaurant);
  v("kitchen", r.kitchen);
  v("profile", r.profile);
  // kitchenRecruitment, elevatorRecruitment, restaurantRecruitment: one per kind, in table order.
  for (const StationKind& kind : StationKinds()) v(kind.recruitmentKey, r.*kind.recruitment);
  // Follows the recruitment counters as it does in the struct; moving it above the loop would
  // change the saved order.
  v("offlineCashGain", r.offlineCashGain);
}

template <class V>
void Fields(V& v, Database& r) {
  v("cash", r.cash);
  v("diamond", r.diamond);
  // Visited before the restaurant list it indexes, so a reader can check its range only once the
  // list is in as well.
  v("targetRestaurant", r.targetRestaurant);
  v("item", r.item);
  v("nonConsume", r.nonConsume);
  v("freeCashData", r.freeCashData);
  v("soundSetting", r.soundSetting);
  v("restaurant", r.restaurant);
  v("tutorialCompleted", r.tutorialCompleted);
}
