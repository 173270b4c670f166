// A state that has been played for a while: every list holds entries and most members differ from
// a new game's, so a member read from the wrong place or left at its new value shows.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "game/data/Database.h"

inline Database PlayedState(const Configuration& configuration) {
  Database database(configuration);
  database.cash = 0.1 + 0.2;  // a double with a long shortest text
  database.diamond = -3;
  database.nonConsume = {"starter_pack", "", "ünïcode \"quoted\" \\ text"};
  database.tutorialCompleted = {3, 1, 2};
  database.item.push_back(std::make_unique<Item>(Item{1800, 2, 4}));
  database.freeCashData = {false, 2, "3/13/2026 7:15:00 AM", "3/12/2026 11:59:59 PM"};
  database.soundSetting = {true, true};
  Restaurant& restaurant = database.Current();
  restaurant.dateTime = "3/14/2026 6:00:00 PM";
  restaurant.idleCash = 123456789.123456789;
  restaurant.barrier = {BarrierState::Process, 312, 10};
  restaurant.boost.boostRemaining = 77;
  restaurant.boost.boosts.push_back(std::make_unique<Boost>(Boost{3600, 3, 1200}));
  restaurant.elevator = {57, 1.0e300};
  restaurant.restaurant.level = 400;
  for (int32_t floor = 0; floor < 3; ++floor)
    restaurant.kitchen.push_back(std::make_unique<KitchenData>(KitchenData{10 + floor, floor, 5e-324 * floor}));
  restaurant.profile.push_back(std::make_unique<ManagerProfile>(ManagerProfile{
      true, 2250, 2, 45, "3/14/2026 8:00:00 AM", Location::Restaurant, ManagerSkill::LoadExpansion,
      ManagerState::Cooldown, Experience::Master}));
  restaurant.kitchenRecruitment = 4;
  restaurant.elevatorRecruitment = std::numeric_limits<int32_t>::max();
  restaurant.restaurantRecruitment = std::numeric_limits<int32_t>::min();
  return database;
}
