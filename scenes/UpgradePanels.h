// The three upgrade panels as scene content, each built by the same builder with its own rows.
//
// Objects under Canvas/<the kind's panelName>/Popup (the root shown; a full-screen dim that blocks input):
//   Panel, Title, CurrentLevel, NextLevel, LevelBar (NextLevelFill, CurrentLevelFill),
//   one row per working number (its Caption, Current and Next labels), the step buttons Step1,
//   Step10, Step50, StepMax with the Handle over the chosen one, Upgrade (LevelNumber, UpgradePrice),
//   BonusDiamond, Close.
//   KitchenPopup     rows Total, Transporter, Capacity, Working, Speed
//   ElevatorPopup    rows Total, Load, Loading, Speed
//   RestaurantPopup  rows Total, Waiter, LoadPerWaiter, Loading, Speed
#pragma once

#include <string>

#include "game/data/SavedEnums.h"

class ElevatorPopup;
class GameObject;
class KitchenPopup;
class RestaurantPopup;
class Scene;

// The root shown of the kind's upgrade panel, "Canvas/KitchenPopup/Popup" for the kitchen.
std::string UpgradePanelPath(Location kind);

KitchenPopup& BuildKitchenPopup(Scene& scene, GameObject& canvas);
ElevatorPopup& BuildElevatorPopup(Scene& scene, GameObject& canvas);
RestaurantPopup& BuildRestaurantPopup(Scene& scene, GameObject& canvas);
