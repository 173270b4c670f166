// The three kinds of station as scene content: the kitchen floor template with its worker, the
// elevator, and the restaurant with its waiter template.
//
// Object names (paths from the station's top object):
//   KitchenFloor   Tap (the floor's button), UpgradeButton, FloorText, CashText, LevelText,
//                  LevelUp1/10/50, GatheringPoint, ExploitedPoint, KitchenGroup (the workers),
//                  ManagerSlot (also the manager button), Tutorial2, Tutorial5
//   Elevator       Tap, UpgradeButton, CashText, LevelText, LevelUp1/10/50, CabinPoint, ProductFX,
//                  Tutorial3, ManagerSlot, Cabin (CabinText, Progress/Fill, ProductFill)
//   Restaurant     Tap, UpgradeButton, LevelText, LevelUp1/10/50, GatheringPoint, ExploitedPoint,
//                  RestaurantGroup (the waiters), JumpCashPosition, ManagerSlot, Tutorial4
//   KitchenWorker, Waiter   Figure (the skeletal animation); the waiter also CashText
#pragma once

class ElevatorController;
class GameObject;
class RestaurantController;
class Scene;

// Template names: copies keep them.
inline constexpr const char* floorTemplateName = "KitchenFloor";
inline constexpr const char* workerTemplateName = "KitchenWorker";
inline constexpr const char* waiterTemplateName = "Waiter";

// Registers the floor, worker and waiter templates. A floor comes with its labels, points, hints,
// boost holder and manager slot; the hub places it and gives it its record.
void RegisterStationTemplates(Scene& scene);

// The restaurant at the origin of `parent`, with its boost holder and manager slot. The caller
// places it and sets gameManager, boostManager, elevatorController, restaurantPopup and
// jumpCashTemplate.
RestaurantController& BuildRestaurant(Scene& scene, GameObject* parent);

// The elevator, laid out in the space of `parent`, which must sit at the world origin unturned and
// unscaled: the cabin stops at a floor's exact height, and only a plain parent reproduces a world
// height exactly. Build the restaurant first: step 4 of the tutorial is one hint, the restaurant's,
// shown by the elevator and hidden by the restaurant. The caller sets elevatorPopup.
ElevatorController& BuildElevator(Scene& scene, GameObject* parent);
