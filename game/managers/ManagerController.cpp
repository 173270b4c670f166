// A manager arriving at a station.
#include "game/managers/ManagerController.h"

void ManagerController::ManagerAssign() {
  hasManager = true;
  if (managerAssign) managerAssign();
}
