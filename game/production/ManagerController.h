// A station's manager slot, as the station sees it: whether a manager works there, and the
// station's start operation that an assignment runs. The slot's figure, skill and countdowns
// belong to the managers' own work and grow here later.
#pragma once

#include <functional>

#include "engine/Component.h"

struct ManagerProfile;
class BoostController;

class ManagerController : public Component {
 public:
  BoostController* boostController = nullptr;  // the station's holder (scene)
  ManagerProfile* managerProfile = nullptr;     // the assigned manager's saved record; none when empty
  bool hasManager = false;
  // The station's start operation, installed by the station when it initialises.
  std::function<void()> managerAssign;

  // Puts the manager held in managerProfile to work: marks the slot as managed and starts the
  // station through managerAssign when one is installed.
  void ManagerAssign();
};
