// The kitchen upgrade panel's entry: the floor it shows.
#include "game/upgrades/KitchenPopup.h"

#include "game/production/KitchenController.h"

void KitchenPopup::Show(KitchenController& kitchen) { UpgradePopup::Show(kitchen); }

KitchenController* KitchenPopup::kitchenController() const { return static_cast<KitchenController*>(station); }
