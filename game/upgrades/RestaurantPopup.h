// The restaurant's upgrade panel. For now it opens; the rows of numbers, the step
// choice and the upgrade come with the upgrade work.
#pragma once

#include "engine/Component.h"

class GameObject;
class RestaurantController;

class RestaurantPopup : public Component {
 public:
  GameObject* popup = nullptr;                          // the panel root, shown by Show (scene)
  RestaurantController* restaurantController = nullptr;  // the station it upgrades (scene)

  // Opens the panel (the restaurant's upgrade button).
  void Show();
};
