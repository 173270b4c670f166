// A manager arriving at a station.
#include "game/production/ManagerController.h"

void ManagerController::ManagerAssign() {
  hasManager = true;
  if (managerAssign) managerAssign();
}
