// The elevator's upgrade panel. For now it opens; the rows of numbers, the step choice
// and the upgrade come with the upgrade work.
#pragma once

#include "engine/Component.h"

class ElevatorController;
class GameObject;

class ElevatorPopup : public Component {
 public:
  GameObject* popup = nullptr;                      // the panel root, shown by Show (scene)
  ElevatorController* elevatorController = nullptr;  // the station it upgrades (scene)

  // Opens the panel (the elevator's upgrade button).
  void Show();
};
