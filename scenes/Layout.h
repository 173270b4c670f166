// Every layout number of the game scene: where the stations, their points and the labels sit.
//
// World units: one unit is 100 canvas units of the 540 x 960 portrait canvas. The world origin is
// the canvas's top-left corner, x grows to the right and y upwards, so the screen shows y from 0
// down to -9.6 before the kitchen stack scrolls. The restaurant sits at the top, the elevator's
// shaft on the left, and the kitchen floors stack downwards under the restaurant, 2.0 units apart.
#pragma once

#include "engine/Vector.h"

namespace Layout {

inline constexpr float pixelsPerUnit = 100.0f;
inline constexpr float canvasWidth = 540.0f;
inline constexpr float canvasHeight = 960.0f;

// --- The stack ------------------------------------------------------------------------------
inline constexpr float floorDistance = 2.0f;       // between two kitchen floors
inline constexpr float shaftX = 0.7f;              // the elevator's shaft
inline constexpr float restaurantY = -3.4f;        // the restaurant's floor line, the elevator's top stop (under the top bar)
inline constexpr Vector3 kitchenContentPosition{0.0f, restaurantY - floorDistance, 0.0f};  // floor 0

// --- A kitchen floor, in the floor's own space (its origin on the shaft wall line) -----------------
inline constexpr Vector3 kitchenGatheringPoint{1.5f, 0.0f, 0.0f};  // beside the shaft
inline constexpr Vector3 kitchenExploitedPoint{4.4f, 0.0f, 0.0f};  // the stove
inline constexpr Vector3 kitchenFloorText{0.25f, 0.7f, 0.0f};
inline constexpr Vector3 kitchenCashText{1.5f, 0.6f, 0.0f};
inline constexpr Vector3 kitchenLevelText{4.9f, 1.3f, 0.0f};
inline constexpr Vector3 kitchenUpgradeButton{4.9f, 0.9f, 0.0f};
inline constexpr Vector3 kitchenManagerSlot{2.8f, 1.45f, 0.0f};  // also the floor's manager button
inline constexpr Vector3 kitchenLevelUp{4.7f, 0.62f, 0.0f};  // the first of three indicators, under the button
inline constexpr float levelUpSpacing = 0.2f;                // between the three indicators
inline constexpr Vector2 levelUpSize{20.0f, 20.0f};          // canvas units
inline constexpr Vector3 kitchenChef{3.6f, 0.0f, 0.0f};
inline constexpr Vector3 kitchenTutorialHint{3.0f, 0.5f, 0.0f};
inline constexpr Vector3 kitchenManagerHint{2.8f, 1.15f, 0.0f};
inline constexpr float workerSpacing = 0.2f;  // resting spots, to the right of the gathering point
// The floor's tap area covers the floor's whole band of the canvas.
inline constexpr Vector3 floorTapCentre{canvasWidth / pixelsPerUnit / 2.0f, floorDistance / 2.0f, 0.0f};
inline constexpr Vector2 floorTapSize{canvasWidth, floorDistance * pixelsPerUnit};  // canvas units

// --- The elevator, in world space --------------------------------------------------------------
inline constexpr Vector3 cabinPoint{shaftX, restaurantY, 0.0f};
inline constexpr Vector3 elevatorCashText{shaftX, restaurantY + 1.2f, 0.0f};
inline constexpr Vector3 elevatorLevelText{shaftX + 0.65f, restaurantY + 1.75f, 0.0f};
inline constexpr Vector3 elevatorLevelUp{shaftX + 0.42f, restaurantY + 1.07f, 0.0f};  // the first of three
inline constexpr Vector3 elevatorUpgradeButton{shaftX + 0.62f, restaurantY + 1.35f, 0.0f};
inline constexpr Vector3 elevatorManagerSlot{shaftX, restaurantY + 1.6f, 0.0f};  // also its manager button
inline constexpr Vector2 shaftTapSize{120.0f, 160.0f};  // canvas units, standing on the top stop
inline constexpr Vector3 shaftTapCentre{shaftX, restaurantY + shaftTapSize.y / 2.0f / pixelsPerUnit, 0.0f};
inline constexpr Vector3 elevatorTutorialHint{shaftX + 0.5f, restaurantY + 0.6f, 0.0f};
inline constexpr Vector3 cabinText{0.0f, 0.5f, 0.0f};      // on the cabin
inline constexpr Vector3 progressBar{0.0f, 0.9f, 0.0f};    // on the cabin
inline constexpr Vector2 productFillSize{60.0f, 0.0f};     // canvas units; the height shows the fill
inline constexpr float productFillHeight = 116.0f;        // gauge of a full cabin, canvas units
inline constexpr float productFillMinHeight = 30.0f;      // smallest gauge of a cabin not empty

// --- The restaurant, in its own space (its origin at the shaft wall on its floor line) -------------
inline constexpr Vector3 restaurantPosition{0.0f, restaurantY, 0.0f};
inline constexpr Vector3 restaurantGatheringPoint{4.6f, 0.0f, 0.0f};  // the counter
inline constexpr Vector3 restaurantExploitedPoint{1.5f, 0.0f, 0.0f};  // the pick-up at the elevator
inline constexpr Vector3 jumpCashPosition{4.6f, 1.0f, 0.0f};
inline constexpr Vector3 restaurantLevelText{4.9f, 1.6f, 0.0f};
inline constexpr Vector3 restaurantUpgradeButton{4.9f, 1.2f, 0.0f};
inline constexpr Vector3 restaurantManagerSlot{3.0f, 1.6f, 0.0f};  // also its manager button
inline constexpr Vector3 restaurantLevelUp{4.7f, 0.92f, 0.0f};
inline constexpr Vector3 restaurantTutorialHint{3.0f, 0.6f, 0.0f};
inline constexpr Vector3 restaurantChef{5.1f, 0.0f, 0.0f};  // behind the counter
inline constexpr float waiterSpacing = 0.3f;  // resting spots, to the left of the counter
inline constexpr Vector3 waiterCashText{0.0f, 0.8f, 0.0f};  // over a waiter
// Before the counter, standing on the floor line (the floor under it is tapped below the line).
inline constexpr Vector2 restaurantTapSize{400.0f, 160.0f};  // canvas units
inline constexpr Vector3 restaurantTapCentre{restaurantGatheringPoint.x - 1.5f, restaurantTapSize.y / 2.0f / pixelsPerUnit, 0.0f};

// --- Station buttons ---------------------------------------------------------------------------
inline constexpr Vector2 upgradeButtonSize{60.0f, 30.0f};  // canvas units
inline constexpr Vector2 managerButtonSize{60.0f, 60.0f};  // canvas units
// Inside a manager slot, from its centre.
inline constexpr Vector3 managerSkillIcon{-0.4f, 0.25f, 0.0f};  // beside the figure
inline constexpr Vector3 managerTimeText{0.0f, -0.4f, 0.0f};
inline constexpr Vector3 managerActivateButton{0.5f, 0.1f, 0.0f};  // beside the figure, not over it
inline constexpr Vector2 activateButtonSize{60.0f, 30.0f};  // canvas units

// A picture drawn under everything else of its station: centre, size in canvas units, sprite.
struct Backdrop {
  Vector3 centre;
  Vector2 size;
  const char* sprite = nullptr;  // none when empty
};

// Where each station's frame sits, in the station's own space.
struct StationFrame {
  Backdrop backdrop;
  Backdrop shaft;  // the part of the elevator's shaft the station's band crosses
  Vector3 tapCentre;
  Vector2 tapSize;  // canvas units
  Vector3 upgradeButton;
  Vector3 levelText;
  Vector3 levelUp;      // the first of the three markers
  Vector3 managerSlot;  // also the manager button
};
inline constexpr float restaurantBandHeight = 2.6f;  // from the floor line up to the top bar
inline constexpr StationFrame kitchenFrame{
    {floorTapCentre, floorTapSize, "floor_kitchen"},
    {{shaftX, floorDistance / 2.0f, 0.0f}, {120.0f, floorDistance * pixelsPerUnit}, "shaft"},
    floorTapCentre, floorTapSize, kitchenUpgradeButton, kitchenLevelText, kitchenLevelUp, kitchenManagerSlot};
inline constexpr StationFrame elevatorFrame{
    {}, {}, shaftTapCentre, shaftTapSize, elevatorUpgradeButton, elevatorLevelText, elevatorLevelUp, elevatorManagerSlot};
inline constexpr StationFrame restaurantFrame{
    {{canvasWidth / pixelsPerUnit / 2.0f, restaurantBandHeight / 2.0f, 0.0f}, {canvasWidth, restaurantBandHeight * pixelsPerUnit}, "floor_restaurant"},
    {{shaftX, restaurantBandHeight / 2.0f, 0.0f}, {120.0f, restaurantBandHeight * pixelsPerUnit}, "shaft"},
    restaurantTapCentre, restaurantTapSize, restaurantUpgradeButton, restaurantLevelText, restaurantLevelUp, restaurantManagerSlot};
inline constexpr Vector2 cabinPictureSize{100.0f, 120.0f};  // standing on the cabin's point
inline constexpr Vector2 counterSize{110.0f, 80.0f};       // standing on the counter's point

// --- The screen's top bar, in world space ------------------------------------------------------
inline constexpr Vector3 mainScreenCash{1.75f, -0.35f, 0.0f};
inline constexpr Vector3 cashIcon{1.2f, -0.35f, 0.0f};
inline constexpr Vector3 mainScreenDiamond{2.8f, -0.35f, 0.0f};
inline constexpr Vector3 diamondIcon{2.4f, -0.35f, 0.0f};
inline constexpr Vector2 currencyIconSize{30.0f, 30.0f};  // canvas units
inline constexpr Vector3 idleCashText{1.75f, -0.8f, 0.0f};
inline constexpr Vector3 overviewButton{0.45f, -0.78f, 0.0f};  // top left, under the inventory button
inline constexpr Vector2 overviewButtonSize{70.0f, 40.0f};  // canvas units

// --- The bottom bar: one button per meta panel, left to right ----------------------------------
enum class BarSlot : int { Shop = 0, Rewards = 1, Chests = 2, Inbox = 3, Statistics = 4 };
inline constexpr int barSlots = 5;
inline constexpr float bottomBarHeight = 0.9f;  // world units, at the canvas's bottom edge
inline constexpr Vector2 barButtonSize{96.0f, 70.0f};  // canvas units
inline constexpr Vector3 BarButton(BarSlot slot) {
  return {canvasWidth / pixelsPerUnit / barSlots * (static_cast<float>(slot) + 0.5f),
          -canvasHeight / pixelsPerUnit + bottomBarHeight / 2.0f, 0.0f};
}
inline constexpr float barMarkerX = 38.0f, barMarkerY = 28.0f;  // a button's marker dot from its centre, canvas units

// --- Cash effects ------------------------------------------------------------------------------
inline constexpr float jumpCashClipLength = 1.0f;  // seconds the floating label rises and fades
inline constexpr int coinsPerPayout = 10;
inline constexpr float coinScatterRadius = 0.5f;
inline constexpr float coinSpawnDeltaTime = 0.05f;
inline constexpr float coinMovementSpeed = 6.0f;
// The centre of the screen.
inline constexpr Vector3 coinPoolPosition{canvasWidth / pixelsPerUnit / 2.0f, -canvasHeight / pixelsPerUnit / 2.0f, 0.0f};
inline constexpr int chefChangeTime = 4;                       // seconds per cooking animation

}  // namespace Layout
