// One waiter: walks to the elevator, picks up what it can carry, hands it over at the counter,
// walks back.
#pragma once

#include <string_view>

#include "game/production/CrewMember.h"

class ElevatorController;
class RestaurantController;
class Text;

class WaiterController : public CrewMember {
 public:
  static constexpr std::string_view loadingClip = workClip;

  ElevatorController* elevatorController = nullptr;
  RestaurantController* restaurantController = nullptr;
  double totalCashTransfer = 0;  // carried on this walk
  Text* cashText = nullptr;  // above the waiter: the value carried; hidden when empty (scene)

  void Initialize(ElevatorController& elevator, RestaurantController& restaurant);
  // Starts one walk when idle; nothing otherwise.
  void StartTransport() { StartCycle(); }
  // One walk: to the elevator, pick up, to the counter, hand over, back to rest; again at once
  // under a manager.
  Routine Transport();

 protected:
  Routine Cycle() override { return Transport(); }
  float BaseWalkingSpeed() const override;
};
