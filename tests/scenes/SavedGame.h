// Saved states made up for a start of the real game scene, and the start itself: the shipped
// configuration, floors and managers added to a state, storing it and loading the scene. Free of
// the test framework, so the benchmarks build their states the same way.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/economy/ContentLoader.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "scenes/GameScene.h"
#include "tests/support/TestHost.h"

namespace SavedGame {

// The configuration the game ships with, with its hero, reward and shop tables; a run cannot go on without them.
inline const Configuration& Shipped() {
  static const ConfigurationResult loaded = [] {
    ConfigurationResult result = ContentLoader::Load(TALLORDER_CONTENT_DIR);
    if (!result.configuration) {
      std::fprintf(stderr, "the shipped content does not load: %s\n", result.error.c_str());
      std::abort();
    }
    return result;
  }();
  return *loaded.configuration;
}

// One more floor at the end of the current restaurant's list.
inline KitchenData& AddFloor(Database& state, int32_t level = 1, double cash = 0) {
  auto& kitchen = state.Current().kitchen;
  auto floor = std::make_unique<KitchenData>();
  floor->level = level;
  floor->floor = static_cast<int32_t>(kitchen.size());
  floor->cash = cash;
  kitchen.push_back(std::move(floor));
  return *kitchen.back();
}

// A hired manager working at a station (`floor` counts for a kitchen only).
inline void AssignManager(Database& state, Location location, int32_t floor = 0) {
  auto profile = std::make_unique<ManagerProfile>();
  profile->assign = true;
  profile->location = location;
  profile->kitchenFloor = floor;
  state.Current().profile.push_back(std::move(profile));
}

// A manager on every floor there is, on the elevator and on the restaurant.
inline void ManageEverything(Database& state) {
  for (const auto& kitchen : state.Current().kitchen) AssignManager(state, Location::Kitchen, kitchen->floor);
  AssignManager(state, Location::Elevator);
  AssignManager(state, Location::Restaurant);
}
// A tower of `floors` floors, each at a level that brings its full crew, the elevator and the restaurant
// at level 400, every station managed: what the benchmarks run.
inline Database ManagedTower(int32_t floors) {
  Database state(Shipped());
  state.Current().elevator.level = 400;
  state.Current().restaurant.level = 400;
  for (int32_t floor = 0; floor < floors; ++floor) AddFloor(state, 300);
  ManageEverything(state);
  return state;
}

// A tower late in the game as its save holds it: five floors, elevator and counter far up their
// levels, every station managed, and the idle rate the game last computed for it (the save keeps
// it; the game computes it again when a station changes). A few minutes of that rate outweigh any
// fixed cash reward of the tables.
inline void LateTower(Database& state) {
  for (int i = 0; i < 5; ++i) AddFloor(state, 300);
  state.Current().elevator.level = 600;
  state.Current().restaurant.level = 600;
  ManageEverything(state);
  state.Current().idleCash = 4321;
}

// Stores `state` where the game looks for its save; false when the store refuses.
[[nodiscard]] inline bool Store(TestHost& test, const Database& state) {
  return test.store().SetString(Shipped().general.dataName, DatabaseJson::Write(state));
}

// Loads the game scene from whatever the store holds, without running a frame.
inline void Load(TestHost& test) {
  test.Load([&test](Scene& scene) { BuildGameScene(scene, Shipped(), test.store()); }, gameSceneName);
}

}  // namespace SavedGame
