// The three kinds of station as scene content: the kitchen floor template with its worker, the
// elevator, and the restaurant with its waiter template.
//
// Object names (paths from the station's top object). Every station starts with the same frame:
//   Tap (the station's work), UpgradeButton, LevelText, LevelUp1/10/50, ManagerSlot (also the
//   manager button: Empty, Manager/Figure, Manager/Skill, BoostEffect, TimeText, Activate)
// Each label and button has its own place in Layout.h, clear of the others at any level and amount.
// and then its own objects:
//   KitchenFloor   FloorText, CashText, GatheringPoint, ExploitedPoint, Chef, KitchenGroup (the
//                  workers), Tutorial2, Tutorial5
//   Elevator       CashText, CabinPoint, ProductFX, Tutorial3, Cabin (Progress/Fill, ProductFill,
//                  CabinText)
//   Restaurant     GatheringPoint, ExploitedPoint, RestaurantGroup (the waiters), JumpCashPosition,
//                  Tutorial4 (and the Chef the game scene adds)
//   KitchenWorker, Waiter   Figure (the skeletal animation); the waiter also CashText
#pragma once

#include <string_view>

class ElevatorController;
class GameManager;
class GameObject;
class KitchenPopup;
class ManagerPopup;
class RestaurantController;
class Scene;
class StationPanel;

// Template names: copies keep them.
inline constexpr const char* floorTemplateName = "KitchenFloor";
inline constexpr const char* workerTemplateName = "KitchenWorker";
inline constexpr const char* waiterTemplateName = "Waiter";

// The frame's buttons every station has, as the keys and the tests reach them: Paths::elevator / stationTap.
inline constexpr std::string_view stationTap = "Tap";
inline constexpr std::string_view stationUpgrade = "UpgradeButton";
inline constexpr std::string_view stationManager = "ManagerSlot";

// Registers the floor, worker and waiter templates. A floor comes with its frame (labels, buttons,
// markers, boost holder and manager slot, wired to the hub and the kitchen panel), its points and
// hints; the hub places it and gives it its record.
// The panels every station opens: the manager panel, shared by all, and each kind's upgrade panel.
struct StationPanels {
  ManagerPopup* managers = nullptr;
  StationPanel* upgrades = nullptr;
};

void RegisterStationTemplates(Scene& scene, GameManager& hub, KitchenPopup& kitchenPanel, ManagerPopup& managerPanel);

// The restaurant at the origin of `parent`, with its frame wired to the hub and its panels. The caller
// places it and sets boostManager, elevatorController and jumpCashTemplate.
RestaurantController& BuildRestaurant(Scene& scene, GameObject* parent, GameManager& hub, StationPanels panels);

// The elevator, laid out in the space of `parent`, which must sit at the world origin unturned and
// unscaled: the cabin stops at a floor's exact height, and only a plain parent reproduces a world
// height exactly. Its frame is wired to the hub and its panels; step 4 of the tutorial is one hint, the
// restaurant's, shown by the elevator and hidden by the restaurant.
ElevatorController& BuildElevator(Scene& scene, GameObject* parent, GameManager& hub, StationPanels panels,
                                  RestaurantController& restaurant);
