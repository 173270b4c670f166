// One kitchen floor: its level and stock, its workers, and the labels and hints on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/economy/KitchenProperties.h"

class BoostController;
class GameObject;
class ManagerController;
class Text;
class TransporterController;
struct KitchenData;

class KitchenController : public Component {
 public:
  // Scene (the floor template).
  Text* cashText = nullptr;   // the floor's stock
  Text* levelText = nullptr;  // "Level \n" + level
  Text* floorText = nullptr;  // floor + 1
  std::array<GameObject*, 3> levelUp{};  // shown when 1, 10 and 50 levels are affordable
  std::string transporterTemplate;       // name of the worker template
  GameObject* kitchenGroup = nullptr;    // receives the workers
  GameObject* exploitedPoint = nullptr;  // the stove
  GameObject* gatheringPoint = nullptr;  // the shaft side; resting spots are laid out from it
  float transporterSpacing = 0.0f;       // world units between two resting spots, to the right
  BoostController* boostController = nullptr;
  ManagerController* managerController = nullptr;
  GameObject* tutorial_2 = nullptr;
  GameObject* tutorial_5 = nullptr;

  // Given by the hub before Initialize; the record lives in the saved state.
  KitchenData* kitchenData = nullptr;
  KitchenProperties kitchenProperties;
  float distance = 0.0f;  // between gatheringPoint and exploitedPoint, world units
  std::vector<TransporterController*> transporterController;  // in creation order

  // Computes the floor's numbers, shows its labels, subscribes to the wallet, installs StartWorking
  // as the manager slot's start action and creates the workers. The floor lives as long as the
  // scene, so it never leaves the wallet's subscribers.
  void Initialize();
  // Sends every idle worker on one cycle (the tap on the floor, and the manager's start action).
  void StartWorking();
  // Adds to the stock: a worker's drop (positive) or the elevator's take (negative).
  void SetCash(double amount);
  // After the level has risen: new numbers, and more workers when the level brings them.
  void Upgrade();
  // Creates workers until there are `count`; under a manager they start at once.
  void SetTransporter(int32_t count);
  // Opens the upgrade panel for this floor (the floor's upgrade button).
  void ShowKitchenProperties();
  // Opens the manager panel for this floor (the floor's manager button); while the manager
  // tutorial step is open after the restaurant's, this finishes it.
  void ShowManagerProfile();
  // Shows the manager hint (asked by the restaurant while that tutorial step is open).
  void Tutorial_5();
  // Shows how many levels the wallet can buy.
  void OnCashChange(double cash);

 private:
  // The manager step is open and the one before it, the restaurant's, is done.
  static bool ManagerStepOpen();
};
