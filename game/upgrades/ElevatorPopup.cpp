// The elevator's upgrade panel's entry.
#include "game/upgrades/ElevatorPopup.h"

#include "game/production/ElevatorController.h"

void ElevatorPopup::Show() { UpgradePopup::Show(*elevatorController); }
