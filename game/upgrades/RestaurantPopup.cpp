// Opening the restaurant's upgrade panel.
#include "game/upgrades/RestaurantPopup.h"

#include "engine/GameObject.h"

void RestaurantPopup::Show() { popup->SetActive(true); }
