// The restaurant's upgrade panel's entry.
#include "game/upgrades/RestaurantPopup.h"

#include "game/production/RestaurantController.h"

void RestaurantPopup::Show() { UpgradePopup::Show(*restaurantController); }
