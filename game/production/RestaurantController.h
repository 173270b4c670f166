// The restaurant counter: its waiters, who carry the elevator's stock to the counter, and the
// hand-over into the wallet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/economy/RestaurantProperties.h"

class BoostController;
class BoostManager;
class ElevatorController;
class GameManager;
class GameObject;
class ManagerController;
class RestaurantPopup;
class Text;
class WaiterController;
struct RestaurantData;

class RestaurantController : public Component {
 public:
  // Scene.
  Text* levelText = nullptr;             // "Level \n" + level
  std::array<GameObject*, 3> levelUp{};  // shown when 1, 10 and 50 levels are affordable
  std::string waiterTemplate;            // name of the waiter template
  std::string jumpCashTemplate;          // name of the floating cash template
  GameObject* gatheringPoint = nullptr;  // the counter; resting spots are laid out from it
  GameObject* exploitedPoint = nullptr;  // the pick-up point at the elevator
  float waiterSpacing = 0.0f;            // world units between two resting spots, to the left
  GameObject* restaurantGroup = nullptr;  // receives the waiters
  GameObject* jumpCashPosition = nullptr;  // where floating cash texts appear
  GameManager* gameManager = nullptr;
  BoostManager* boostManager = nullptr;  // its totalEffective multiplies every hand-over
  BoostController* boostController = nullptr;
  ManagerController* managerController = nullptr;
  ElevatorController* elevatorController = nullptr;
  RestaurantPopup* restaurantPopup = nullptr;  // the upgrade panel
  GameObject* tutorial_4 = nullptr;

  // Given by the hub before Initialize.
  RestaurantData* restaurantData = nullptr;
  RestaurantProperties restaurantProperties;
  std::vector<WaiterController*> waiterController;  // in creation order

  // Computes the counter's numbers, shows its label, subscribes to the wallet, installs
  // StartTransport as the manager slot's start action and creates the waiters.
  void Initialize();
  // Sends every idle waiter once (the tap on the restaurant, and the manager's start action).
  void StartTransport();
  // Pays a hand-over of `cash` into the wallet, times the income multiplier, and pops up the amount.
  void SetCash(double cash);
  // After the level has risen: new numbers, and more waiters when the level brings them.
  void Upgrade();
  // Creates waiters until there are `count`; under a manager they start at once.
  void SetWaiter(int32_t count);
  // Open the upgrade panel and the manager panel (the restaurant's two buttons).
  void ShowRestaurantProperties();
  void ShowManagerProfile();
  // Shows how many levels the wallet can buy.
  void OnCashChange(double cash);
  // What one waiter carries, with the load boost read now.
  double WaiterCapacity() const;

 private:
  float PointDistance() const;
};
