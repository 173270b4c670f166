// The fixture of the scene tests: the real game scene started from a saved state of the test's
// choosing, its stations and live state, and, for the station tests, frame counts of walks and waits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/RestaurantController.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

using SavedGame::Shipped;

class GameSceneTest : public testing::Test {
 protected:
  inline static const std::string floorTap = Paths::floor / stationTap;
  inline static const std::string elevatorTap = Paths::elevator / stationTap;
  inline static const std::string restaurantTap = Paths::restaurant / stationTap;
  static constexpr ScenePath walletLabel = Paths::wallet;

  GameSceneTest() { NewSave(); }

  // `saved` becomes a new player's state with every tutorial step finished, so that no hint shows
  // unless a test opens its step.
  void NewSave() {
    saved = Database(Shipped());
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  }
  KitchenData& AddFloor(int32_t level = 1, double cash = 0) { return SavedGame::AddFloor(saved, level, cash); }
  void AssignManager(Location location, int32_t floor = 0) { SavedGame::AssignManager(saved, location, floor); }
  void ManageEverything() { SavedGame::ManageEverything(saved); }

  // Stores `saved`, loads the game scene from it and runs its first frame (the hub's start).
  void Start() {
    ASSERT_TRUE(SavedGame::Store(test, saved));
    SavedGame::Load(test);
    test.Step();
  }
  // The same with the shell the app adds over the game (its settings, dialogs and keys).
  void StartWithShell() {
    ASSERT_TRUE(SavedGame::Store(test, saved));
    test.Load([this](Scene& scene) {
      BuildGameScene(scene, Shipped(), test.store());
      AddShellObjects(scene, shell);
    }, gameSceneName);
    test.Step();
  }

  GameManager& Hub() { return GameManager::Instance(); }
  KitchenController& Floor(size_t index = 0) { return *Hub().kitchenController.at(index); }
  ElevatorController& Elevator() { return *Hub().elevator; }
  RestaurantController& Restaurant() { return *Hub().restaurant; }
  Database& Live() { return *DataManager::Instance().database; }
  double FloorStock(size_t index = 0) { return Live().Current().kitchen.at(index)->cash; }
  double ElevatorStock() { return Live().Current().elevator.cash; }

  // The state as the last save wrote it; null (and a failure) when nothing readable was stored.
  std::unique_ptr<Database> Stored() {
    DatabaseReadResult read = DatabaseJson::Read(test.store().GetString(Shipped().general.dataName).value_or(""));
    EXPECT_TRUE(read.database) << read.error;
    return std::move(read.database);
  }

  // Steps frames until `done` holds; false after `limit` seconds.
  bool StepUntil(const std::function<bool()>& done, double limit = 120) {
    for (double t = 0; t < limit; t += test.delta) {
      if (done()) return true;
      test.Step();
    }
    return done();
  }

  TestHost test;  // first: the saved state is stamped by its fake clock
  Database saved;
  ShellSettings shell;  // what StartWithShell's shell is given
};

// The station tests count frames: walks, rides and waits at a frame time of their own.
class StationTest : public GameSceneTest {
 protected:
  // Seconds per frame. Chosen so that no walk, ride or wait of the shipped layout and tuning ends
  // exactly on a frame (FramesOf checks it), where float rounding would decide the frame.
  static constexpr double frame = 0.016;

  StationTest() { test.delta = frame; }

  // Frames that `seconds` of walking, riding or waiting take when the step begins in a frame that
  // counts as its first: the smallest whole number of frames that covers them.
  static int FramesOf(double seconds) {
    const double frames = seconds / frame;
    EXPECT_GT(std::abs(frames - std::round(frames)), 1e-3) << seconds << " s ends on a frame boundary";
    return static_cast<int>(std::ceil(frames));
  }
  static int WalkFrames(double distance, double speed) { return FramesOf(distance / speed); }
};
