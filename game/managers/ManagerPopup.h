// The manager panel, opened for one station at a time from its manager button. For now it opens
// for the station that asked and remembers it; the lists, hiring and selling come with the
// managers work.
#pragma once

#include "game/data/Singleton.h"

class ElevatorController;
class GameObject;
class KitchenController;
class RestaurantController;

class ManagerPopup : public Singleton<ManagerPopup> {
 public:
  GameObject* targetPopup = nullptr;  // the panel root, shown by Show (scene)
  // The station shown: exactly one is set while the panel is open.
  KitchenController* kitchen = nullptr;
  ElevatorController* elevator = nullptr;
  RestaurantController* restaurant = nullptr;

  // Opens the panel for a station (its manager button).
  void Show(KitchenController& station);
  void Show(ElevatorController& station);
  void Show(RestaurantController& station);

 private:
  // Holds the one station given (the others are null) and shows the panel.
  void Open(KitchenController* floor, ElevatorController* cabin, RestaurantController* counter);
};
