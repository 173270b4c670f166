// The slowest stage of the chain and its mark.
#include "game/production/SlowestStation.h"

#include <cassert>

#include "engine/GameObject.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/RestaurantController.h"

// Each change of the wallet's cash runs Find and then rewrites every station's mark, so the old
// mark is cleared in the same pass that sets the new one. Find only reads the stations' current
// numbers, and Refresh turns its answer into visibility. The hub must be set before Start, which
// also refreshes once so the mark does not wait for the first cash change.
void SlowestStation::Start() {
  assert(hub && "the scene gives the mark its hub");
  hub->onCashChange.Subscribe([this](double) { Refresh(); });
  Refresh();
}

StationController* SlowestStation::Find() const {
  if (hub->kitchenController.empty()) return nullptr;
  KitchenController* weakestFloor = hub->kitchenController.front();
  double kitchens = 0;
  for (KitchenController* floor : hub->kitchenController) {
    kitchens += floor->kitchenProperties.totalExtraction;
    if (floor->kitchenProperties.totalExtraction < weakestFloor->kitchenProperties.totalExtraction) weakestFloor = floor;
  }
  StationController* slowest = weakestFloor;
  double rate = kitchens;
  // The comparison is strict, so a tie stays with the earlier stage: with floors at 30 + 20 = 50,
  // an elevator at 50 leaves the mark on the floor making 20, while one at 40 takes it.
  if (hub->elevator->elevatorProperties.transportation < rate) {
    slowest = hub->elevator;
    rate = hub->elevator->elevatorProperties.transportation;
  }
  if (hub->restaurant->restaurantProperties.transportation < rate) slowest = hub->restaurant;
  return slowest;
}

void SlowestStation::Refresh() {
  const StationController* slowest = Find();
  const auto mark = [slowest](StationController& station) {
    if (!station.slowestMark) return;
    const bool shown = &station == slowest;
    // Over the crew that the station has added since it was built.
    if (shown && !station.slowestMark->activeSelf()) station.slowestMark->SetAsLastSibling();
    station.slowestMark->SetActive(shown);
  };
  for (KitchenController* floor : hub->kitchenController) mark(*floor);
  mark(*hub->elevator);
  mark(*hub->restaurant);
}
