// Opening the manager panel for a station.
#include "game/managers/ManagerPopup.h"

#include "engine/GameObject.h"

void ManagerPopup::Show(KitchenController& station) { Open(&station, nullptr, nullptr); }

void ManagerPopup::Show(ElevatorController& station) { Open(nullptr, &station, nullptr); }

void ManagerPopup::Show(RestaurantController& station) { Open(nullptr, nullptr, &station); }

void ManagerPopup::Open(KitchenController* floor, ElevatorController* cabin, RestaurantController* counter) {
  kitchen = floor;
  elevator = cabin;
  restaurant = counter;
  targetPopup->SetActive(true);
}
