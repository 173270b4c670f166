// The restaurant's upgrade panel; it always shows the restaurant.
#pragma once

#include "game/upgrades/UpgradePopup.h"

class RestaurantController;

class RestaurantPopup : public UpgradePopup {
 public:
  RestaurantPopup() : UpgradePopup(Location::Restaurant) {}

  RestaurantController* restaurantController = nullptr;  // the station it upgrades (scene)

  using UpgradePopup::Show;  // any station, as the base opens it
  // Opens the panel (the restaurant's upgrade button).
  void Show();
};
