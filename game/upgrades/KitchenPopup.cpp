// Opening the kitchen upgrade panel.
#include "game/upgrades/KitchenPopup.h"

#include "engine/GameObject.h"

void KitchenPopup::Show(KitchenController& kitchen) {
  kitchenController = &kitchen;
  popup->SetActive(true);
}
