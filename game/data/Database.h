// The saved game state: one tree of plain records whose root is `Database`. Field order is the
// order of the members in the saved JSON text, so it must not change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/SavedEnums.h"

struct Configuration;

// Components keep pointers to records in these lists, so each record lives in its own allocation
// and keeps its address when the list grows or shrinks.
template <class T>
using RecordList = std::vector<std::unique_ptr<T>>;

struct KitchenData {
  int32_t level = 1;  // 1-based upgrade level
  int32_t floor = 0;  // 0-based position in the kitchen list
  double cash = 0;    // value waiting at the floor's shaft
};

struct ElevatorData {
  int32_t level = 1;
  double cash = 0;  // value brought up, waiting for the waiters
};

struct RestaurantData {
  int32_t level = 1;
};

struct BarrierData {
  BarrierState state = BarrierState::Locked;
  int32_t unlockRemaining = 0;   // seconds left of a running unlock
  int32_t nextBarrierFloor = 0;  // number of floors at which the next barrier stands
};

struct Boost {
  int32_t duration = 0;   // seconds
  int32_t effective = 0;  // income multiplier
  int32_t remaining = 0;  // seconds left
};

struct BoostData {
  int32_t boostRemaining = 0;  // seconds left of the running income boost
  RecordList<Boost> boosts;
};

struct ManagerProfile {
  bool assign = false;  // assigned to a station
  double price = 0;     // price paid for hiring
  int32_t kitchenFloor = 0;
  int32_t remainingTime = 0;  // seconds left of the current skill or cooldown period
  std::string lastActive;     // time text of the last change of state
  Location location = Location::Kitchen;
  ManagerSkill skill = ManagerSkill::UpgradeCost;
  ManagerState state = ManagerState::Ready;
  Experience experience = Experience::Junior;
};

struct Item {
  int32_t duration = 0;   // seconds
  int32_t effective = 0;  // multiplier
  int32_t itemCount = 0;  // how many are held
};

struct FreeCoinData {
  bool free = true;
  int32_t watchAds = 0;
  std::string lastTimeWatchAd;
  std::string lastTimeGetFree;

  // A new offer, both stamps set to the moment of creation.
  static FreeCoinData New();
};

struct SoundSetting {
  bool sound = false;  // true: sound effects muted
  bool music = false;  // true: music muted
};

struct Restaurant {
  double idleCash = 0;   // idle cash per second, as last computed
  std::string dateTime;  // time text of the last save
  BoostData boost;
  BarrierData barrier;
  ElevatorData elevator;
  RestaurantData restaurant;
  RecordList<KitchenData> kitchen;  // in unlock order; entry i has floor i
  RecordList<ManagerProfile> profile;
  int32_t kitchenRecruitment = 0;
  int32_t elevatorRecruitment = 0;
  int32_t restaurantRecruitment = 0;
  double offlineCashGain = 0;  // earned while away and not yet collected

  // The hire counter of a kind of station: it raises the kind's next manager price. The kitchen's
  // for a number that is no station.
  int32_t& RecruitmentOf(Location location);

  Restaurant() = default;
  // A new restaurant: stamped now, elevator and counter at level 1, the first barrier after
  // `kitchen.barrierStep` floors.
  explicit Restaurant(const Configuration& configuration);
};

struct Database {
  double cash = 0;
  int32_t diamond = 0;
  int32_t targetRestaurant = 0;
  RecordList<Item> item;
  std::vector<std::string> nonConsume;  // kept as it came
  FreeCoinData freeCashData;
  SoundSetting soundSetting;
  RecordList<Restaurant> restaurant;  // always exactly one entry
  std::vector<int32_t> tutorialCompleted;

  Database() = default;
  // The state of a new player, built from the tuning data.
  explicit Database(const Configuration& configuration);

  // The restaurant being played, restaurant[targetRestaurant].
  Restaurant& Current();
  const Restaurant& Current() const;
};
