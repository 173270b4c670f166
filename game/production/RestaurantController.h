// The restaurant counter: its waiters, who carry the elevator's stock to the counter, and the
// hand-over into the wallet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/RestaurantProperties.h"
#include "game/production/StationController.h"

class BoostManager;
class ElevatorController;
class GameObject;
class IncomeMeter;
class WaiterController;
struct RestaurantData;

class RestaurantController : public StationController {
 public:
  // Scene.
  std::string waiterTemplate;            // name of the waiter template
  std::string jumpCashTemplate;          // name of the floating cash template
  GameObject* gatheringPoint = nullptr;  // the counter; resting spots are laid out from it
  GameObject* exploitedPoint = nullptr;  // the pick-up point at the elevator
  float waiterSpacing = 0.0f;            // world units between two resting spots, to the left
  GameObject* restaurantGroup = nullptr;  // receives the waiters
  GameObject* jumpCashPosition = nullptr;  // where floating cash texts appear
  BoostManager* boostManager = nullptr;  // its totalEffective multiplies every hand-over
  IncomeMeter* incomeMeter = nullptr;    // told of every hand-over; may be missing
  ElevatorController* elevatorController = nullptr;
  GameObject* tutorial_4 = nullptr;

  // Given by the hub before Initialize.
  RestaurantData* restaurantData = nullptr;
  RestaurantProperties restaurantProperties;
  std::vector<WaiterController*> waiterController;  // in creation order

  Location location() const override { return Location::Restaurant; }

  // Computes the counter's numbers, shows its label, subscribes to the wallet, installs
  // StartTransport as the manager slot's start action and creates the waiters.
  void Initialize();
  // Sends every idle waiter once (the tap on the restaurant, and the manager's start action).
  void StartTransport();
  void StartWork() override { StartTransport(); }
  // Pays a hand-over of `cash` into the wallet, times the income multiplier, and pops up the amount.
  void SetCash(double cash);
  // Creates waiters until there are `count`; under a manager they start at once.
  void SetWaiter(int32_t count);
  // The restaurant's upgrade button.
  void ShowRestaurantProperties() { ShowProperties(); }
  // Transport per second, waiters, load per waiter, loading per second, walking speed.
  StationNumbers Numbers() const override { return Rows(restaurantProperties); }
  StationNumbers NumbersAt(int32_t atLevel) const override;
  // What one waiter carries, with the load boost read now.
  double WaiterCapacity() const;

 protected:
  void ComputeProperties() override;
  void AfterUpgrade() override;

 private:
  static StationNumbers Rows(const RestaurantProperties& properties);
  float PointDistance() const;
};
