// Starting the real game scene in a test host, from a new game or from a saved state made up by
// the test: floors at chosen levels, managers assigned to chosen stations.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/TestHost.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "scenes/GameScene.h"

namespace GameStart {

inline const Configuration& Shipped() {
  static const ConfigurationResult loaded = ConfigurationLoader::Load(TALLORDER_CONTENT_DIR "/configuration.json");
  EXPECT_TRUE(loaded.configuration) << loaded.error;
  return *loaded.configuration;
}

// A saved state to start from.
struct Save {
  std::vector<int32_t> floorLevels;  // one floor per entry
  int32_t elevatorLevel = 1;
  int32_t restaurantLevel = 1;
  bool managedFloors = false;  // a manager on every floor
  bool managedElevator = false;
  bool managedRestaurant = false;
  double cash = 100;
  double idleCash = 0;
  std::vector<int32_t> tutorialCompleted;

  std::unique_ptr<Database> Build() const {
    auto database = std::make_unique<Database>(Shipped());
    database->cash = cash;
    database->tutorialCompleted = tutorialCompleted;
    Restaurant& restaurant = database->Current();
    restaurant.idleCash = idleCash;
    restaurant.elevator.level = elevatorLevel;
    restaurant.restaurant.level = restaurantLevel;
    const auto assign = [&](Location location, int32_t floor) {
      auto profile = std::make_unique<ManagerProfile>();
      profile->assign = true;
      profile->location = location;
      profile->kitchenFloor = floor;
      restaurant.profile.push_back(std::move(profile));
    };
    for (size_t i = 0; i < floorLevels.size(); ++i) {
      auto kitchen = std::make_unique<KitchenData>();
      kitchen->level = floorLevels[i];
      kitchen->floor = static_cast<int32_t>(i);
      restaurant.kitchen.push_back(std::move(kitchen));
      if (managedFloors) assign(Location::Kitchen, static_cast<int32_t>(i));
    }
    if (managedElevator) assign(Location::Elevator, 0);
    if (managedRestaurant) assign(Location::Restaurant, 0);
    return database;
  }
};

// Loads the game scene and runs its first frame (the hub's start).
inline void Load(TestHost& test) {
  test.Load([&](Scene& scene) { BuildGameScene(scene, Shipped(), test.store()); }, gameSceneName);
  test.Step();
}

inline void Load(TestHost& test, const Save& save) {
  EXPECT_TRUE(test.store().SetString(Shipped().general.dataName, DatabaseJson::Write(*save.Build())));
  Load(test);
}

}  // namespace GameStart
