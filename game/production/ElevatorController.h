// The elevator: trips down the floors that loads their stock, up to the top stop, and the stock
// waiting there for the waiters.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/economy/ElevatorProperties.h"

class BoostController;
class ElevatorPopup;
class GameObject;
class Image;
class KitchenController;
class ManagerController;
class RectTransform;
class Text;
struct ElevatorData;

class ElevatorController : public Component {
 public:
  // Scene.
  Text* cashText = nullptr;   // the stock at the top
  Text* cabinText = nullptr;  // the value in the cabin
  Text* levelText = nullptr;  // "Level \n" + level
  Image* processFill = nullptr;         // progress of a loading or unloading, 0 to 1
  GameObject* cabinPoint = nullptr;     // the top stop
  GameObject* targetCabin = nullptr;    // the cabin that moves
  GameObject* productFX = nullptr;      // shown while a waiter is picking up
  GameObject* progress = nullptr;       // the progress bar, shown while loading or unloading
  std::array<GameObject*, 3> levelUp{};  // shown when 1, 10 and 50 levels are affordable
  RectTransform* productFill = nullptr;  // its height shows how full the cabin is
  float productFillHeight = 0.0f;        // gauge height of a full cabin
  float productFillMinHeight = 0.0f;     // smallest height of a cabin that is not empty
  ElevatorPopup* elevatorPopup = nullptr;  // the upgrade panel
  BoostController* boostController = nullptr;
  ManagerController* managerController = nullptr;
  GameObject* tutorial_3 = nullptr;
  GameObject* tutorial_4 = nullptr;

  // Given by the hub before Initialize: the saved record and the hub's own floor list.
  ElevatorData* elevatorData = nullptr;
  const std::vector<KitchenController*>* kitchenController = nullptr;
  ElevatorProperties elevatorProperties;
  int32_t processCount = 0;  // waiters picking up now
  bool transporting = false;  // a trip is running
  float movementSpeed = 0.0f;     // cabin speed of the current leg
  float transferDuration = 0.0f;  // seconds of the current loading or unloading
  double cashAfterTransfer = 0;   // a floor's stock after the loading wait
  double cashBeforeTransfer = 0;  // and before it
  double totalCashTransport = 0;  // value in the cabin

  // Computes the elevator's numbers for the floors there are now, shows its labels, subscribes to
  // the wallet and installs StartTransport as the manager slot's start action. Starts no trip.
  void Initialize();
  // Starts a trip unless one runs or there is no floor (the tap, the manager, the first floor).
  void StartTransport();
  // Adds to the stock: a trip's unload (positive) or a waiter's take (negative).
  void SetCash(double amount);
  // After the level has risen; the floors are counted again, too.
  void Upgrade();
  // A waiter starts (+1) or ends (-1) a pick-up.
  void Process(int32_t value);
  void Tutorial_3();
  // Shows a cabin fill of `value` (0 to 1) as the gauge's height.
  void FillProduct(float value);
  // Empties the cabin's counters and gauges.
  void RefreshTransportData();
  // Open the upgrade panel and the manager panel (the elevator's two buttons).
  void ShowElevatorProperties();
  void ShowManagerProfile();
  // Shows how many levels the wallet can buy.
  void OnCashChange(double cash);
  // What the cabin holds, with the load boost read now.
  double Capacity() const;
  // One trip: down the floors loading what fits, up, unload; again at once under a manager.
  Routine Transporting();

 private:
  // A loading or unloading: the progress bar fills for `duration` seconds of frames.
  Routine Transfer(float duration);
  // How much of `stock` still fits into the cabin.
  double Fitting(double stock) const;
  // The distance term of the numbers: 2 units per floor, at least one floor.
  float TripDistance() const;
};
