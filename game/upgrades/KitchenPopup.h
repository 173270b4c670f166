// The upgrade panel shared by every kitchen floor; it opens for the floor that asked.
#pragma once

#include "game/core/Singleton.h"
#include "game/upgrades/UpgradePopup.h"

class KitchenController;

class KitchenPopup : public Singleton<KitchenPopup, UpgradePopup> {
 public:
  KitchenPopup() : Singleton(Location::Kitchen) {}

  using UpgradePopup::Show;  // any station, as the base opens it
  // Opens the panel for `kitchen` (the floor's upgrade button).
  void Show(KitchenController& kitchen);
  // The floor shown; none before the first Show.
  KitchenController* kitchenController() const;
};
