// The elevator's upgrade panel; it always shows the elevator.
#pragma once

#include "game/upgrades/UpgradePopup.h"

class ElevatorController;

class ElevatorPopup : public UpgradePopup {
 public:
  ElevatorPopup() : UpgradePopup(Location::Elevator) {}

  ElevatorController* elevatorController = nullptr;  // the station it upgrades (scene)

  using UpgradePopup::Show;  // any station, as the base opens it
  // Opens the panel (the elevator's upgrade button).
  void Show();
};
