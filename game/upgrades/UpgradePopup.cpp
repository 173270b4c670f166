// Opening an upgrade panel for a station.
#include "game/upgrades/UpgradePopup.h"

#include "engine/GameObject.h"

void UpgradePopup::Show(StationController& shown) {
  station = &shown;
  popup->SetActive(true);
}
