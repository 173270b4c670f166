// Opening the manager panel for a station.
#include "game/managers/ManagerPopup.h"

#include "engine/GameObject.h"

void ManagerPopup::Show(KitchenController& station) {
  kitchen = &station;
  Open();
}

void ManagerPopup::Show(ElevatorController& station) {
  elevator = &station;
  Open();
}

void ManagerPopup::Show(RestaurantController& station) {
  restaurant = &station;
  Open();
}

void ManagerPopup::Open() { targetPopup->SetActive(true); }
