// Opening the manager panel for a station.
#include "game/managers/ManagerPopup.h"

#include "engine/GameObject.h"

void ManagerPopup::Show(StationController& shown) {
  station = &shown;
  targetPopup->SetActive(true);
}
