// The upgrade panel shared by every kitchen floor. For now it opens for the floor that asked and
// remembers it; the rows of numbers, the step choice and the upgrade come with the upgrade work.
#pragma once

#include "game/data/Singleton.h"

class GameObject;
class KitchenController;

class KitchenPopup : public Singleton<KitchenPopup> {
 public:
  GameObject* popup = nullptr;  // the panel root, shown by Show (scene)
  KitchenController* kitchenController = nullptr;  // the floor shown

  // Opens the panel for `kitchen` (the floor's upgrade button).
  void Show(KitchenController& kitchen);
};
