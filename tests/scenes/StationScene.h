// The real game scene started from a saved state of our choosing, with the helpers the station
// tests share: the stations, the live state, and frame counts of walks and waits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/TestHost.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/RestaurantController.h"
#include "scenes/GameScene.h"

inline const Configuration& ShippedConfiguration() {
  static const ConfigurationResult loaded = ConfigurationLoader::Load(TALLORDER_CONTENT_DIR "/configuration.json");
  EXPECT_TRUE(loaded.configuration) << loaded.error;
  return *loaded.configuration;
}

class StationScene : public testing::Test {
 protected:
  // Seconds per frame. Chosen so that no walk, ride or wait of the shipped layout and tuning ends
  // exactly on a frame (FramesOf checks it), where float rounding would decide the frame.
  static constexpr double frame = 0.016;

  static constexpr const char* floorTap = "World/KitchenContent/KitchenFloor/Tap";
  static constexpr const char* elevatorTap = "World/Elevator/Tap";
  static constexpr const char* restaurantTap = "World/Restaurant/Tap";
  static constexpr const char* walletLabel = "Canvas/TopBar/Cash";

  StationScene() {
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};  // no hints unless a test opens a step
  }

  KitchenData& AddFloor(double cash = 0) {
    auto floor = std::make_unique<KitchenData>();
    floor->floor = static_cast<int32_t>(saved.Current().kitchen.size());
    floor->cash = cash;
    saved.Current().kitchen.push_back(std::move(floor));
    return *saved.Current().kitchen.back();
  }

  // Stores `saved`, loads the game scene from it and runs its first frame.
  void Start() {
    ASSERT_TRUE(test.store().SetString(ShippedConfiguration().general.dataName, DatabaseJson::Write(saved)));
    test.delta = frame;
    test.Load([this](Scene& scene) { BuildGameScene(scene, ShippedConfiguration(), test.store()); }, gameSceneName);
    test.Step();
  }

  GameManager& Hub() { return GameManager::Instance(); }
  KitchenController& Floor(size_t index = 0) { return *Hub().kitchenController.at(index); }
  ElevatorController& Elevator() { return *Hub().elevator; }
  RestaurantController& Restaurant() { return *Hub().restaurant; }
  Database& Live() { return *DataManager::Instance().database; }
  double FloorStock(size_t index = 0) { return Live().Current().kitchen.at(index)->cash; }
  double ElevatorStock() { return Live().Current().elevator.cash; }

  // Frames that `seconds` of walking, riding or waiting take when the step begins in a frame that
  // counts as its first: the smallest whole number of frames that covers them.
  static int FramesOf(double seconds) {
    const double frames = seconds / frame;
    EXPECT_GT(std::abs(frames - std::round(frames)), 1e-3) << seconds << " s ends on a frame boundary";
    return static_cast<int>(std::ceil(frames));
  }
  static int WalkFrames(double distance, double speed) { return FramesOf(distance / speed); }

  TestHost test;  // first: the saved state is stamped by its fake clock
  Database saved{ShippedConfiguration()};
};
