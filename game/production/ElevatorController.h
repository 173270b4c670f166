// The elevator: trips down the floors that loads their stock, up to the top stop, and the stock
// waiting there for the waiters.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "game/economy/ElevatorProperties.h"
#include "game/production/StationController.h"

class GameObject;
class Image;
class KitchenController;
class RectTransform;
class Text;
struct ElevatorData;

class ElevatorController : public StationController {
 public:
  // Scene.
  Text* cashText = nullptr;   // the stock at the top
  Text* cabinText = nullptr;  // the value in the cabin
  Image* processFill = nullptr;         // progress of a loading or unloading, 0 to 1
  GameObject* cabinPoint = nullptr;     // the top stop
  GameObject* targetCabin = nullptr;    // the cabin that moves
  GameObject* productFX = nullptr;      // shown while a waiter is picking up
  GameObject* progress = nullptr;       // the progress bar, shown while loading or unloading
  RectTransform* productFill = nullptr;  // its height shows how full the cabin is
  float productFillHeight = 0.0f;        // gauge height of a full cabin
  float productFillMinHeight = 0.0f;     // smallest height of a cabin that is not empty
  GameObject* tutorial_3 = nullptr;
  GameObject* tutorial_4 = nullptr;  // the restaurant's hint

  // Given by the hub before Initialize: the saved record and the hub's own floor list.
  ElevatorData* elevatorData = nullptr;
  const std::vector<KitchenController*>* kitchenController = nullptr;
  ElevatorProperties elevatorProperties;
  int32_t processCount = 0;  // waiters picking up now
  bool transporting = false;  // a trip is running
  double totalCashTransport = 0;  // value in the cabin

  Location location() const override { return Location::Elevator; }

  // Computes the elevator's numbers for the floors there are now, shows its labels, subscribes to
  // the wallet and installs StartTransport as the manager slot's start action. Starts no trip.
  void Initialize();
  // Starts a trip unless one runs or there is no floor (the tap, the manager, the first floor).
  void StartTransport();
  void StartWork() override { StartTransport(); }
  // Adds to the stock: a trip's unload (positive) or a waiter's take (negative).
  void SetCash(double amount);
  // Writes the stock label from the record.
  void ShowStock();
  // A waiter starts (+1) or ends (-1) a pick-up.
  void Process(int32_t value);
  // Shows a cabin fill of `value` (0 to 1) as the gauge's height.
  void FillProduct(float value);
  // Empties the cabin's counters and gauges.
  void RefreshTransportData();
  // The elevator's upgrade button.
  void ShowElevatorProperties() { ShowProperties(); }
  // Transport per second, load, loading per second, cabin speed; for the floors there are now.
  StationNumbers Numbers() const override { return Rows(elevatorProperties); }
  StationNumbers NumbersAt(int32_t atLevel) const override;
  // What the cabin holds, with the load boost read now.
  double Capacity() const;
  // One trip: down the floors loading what fits, up, unload; again at once under a manager.
  Routine Transporting();

 protected:
  // The numbers for the floors there are now: the trip grows with the stack.
  void ComputeProperties() override;

 private:
  static StationNumbers Rows(const ElevatorProperties& properties);
  // A loading or unloading: the progress bar fills for `duration` seconds of frames.
  Routine Transfer(float duration);
  // How much of `stock` still fits into the cabin.
  double Fitting(double stock) const;
  // The distance term of the numbers: 2 units per floor, at least one floor.
  float TripDistance() const;
};
