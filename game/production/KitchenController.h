// One kitchen floor: its stock, its workers, and the floor's own labels and hints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/KitchenProperties.h"
#include "game/production/StationController.h"

class GameObject;
class Text;
class TransporterController;
struct KitchenData;

class KitchenController : public StationController {
 public:
  // Scene (the floor template).
  Text* cashText = nullptr;   // the floor's stock
  Text* floorText = nullptr;  // floor + 1
  std::string transporterTemplate;       // name of the worker template
  GameObject* kitchenGroup = nullptr;    // receives the workers
  GameObject* exploitedPoint = nullptr;  // the stove
  GameObject* gatheringPoint = nullptr;  // the shaft side; resting spots are laid out from it
  float transporterSpacing = 0.0f;       // world units between two resting spots, to the right
  GameObject* tutorial_2 = nullptr;
  GameObject* tutorial_5 = nullptr;

  // Given by the hub before Initialize; the record lives in the saved state.
  KitchenData* kitchenData = nullptr;
  KitchenProperties kitchenProperties;
  float distance = 0.0f;  // between gatheringPoint and exploitedPoint, world units
  std::vector<TransporterController*> transporterController;  // in creation order

  Location location() const override { return Location::Kitchen; }
  int32_t floor() const override;

  // Computes the floor's numbers, shows its labels, subscribes to the wallet, installs StartWorking
  // as the manager slot's start action and creates the workers. The floor lives as long as the
  // scene, so it never leaves the wallet's subscribers.
  void Initialize();
  // Sends every idle worker on one cycle (the tap on the floor, and the manager's start action).
  void StartWorking();
  void StartWork() override { StartWorking(); }
  // Adds to the stock: a worker's drop (positive) or the elevator's take (negative).
  void SetCash(double amount);
  // Writes the stock label from the record.
  void ShowStock();
  // Creates workers until there are `count`; under a manager they start at once.
  void SetTransporter(int32_t count);
  // The floor's upgrade button.
  void ShowKitchenProperties() { ShowProperties(); }
  // Production per second, workers, load, cooking per second, walking speed.
  StationNumbers Numbers() const override { return Rows(kitchenProperties); }
  StationNumbers NumbersAt(int32_t atLevel) const override;

 protected:
  void ComputeProperties() override;
  void AfterUpgrade() override;

 private:
  static StationNumbers Rows(const KitchenProperties& properties);
};
