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

// --- Places ----------------------------------------------------------------------------------
// A rectangle: its centre in its parent's space and its size in canvas units. A label in a place is
// one line that shrinks to fit it, so no amount and no level reaches its neighbours.
struct Place {
  Vector3 centre;
  Vector2 size;
};
// The size a figure is drawn at, standing on its point (the front end draws every figure so).
inline constexpr Vector2 figureSize{64.0f, 96.0f};
// Where a station's manager stands and what sits beside it, in the station's space. The manager's
// button is the figure's rectangle; the empty slot's sign is drawn in its middle.
struct ManagerPlace {
  Vector3 feet;
  Place skillIcon;    // the sign of the manager's skill
  Place skillButton;  // starts the skill when it is ready
  Place countdown;    // the time the skill has left, or until it is ready again
};
inline constexpr Vector2 upgradeButtonSize{70.0f, 34.0f};
inline constexpr Vector2 skillIconSize{30.0f, 30.0f};
inline constexpr Vector2 skillButtonSize{60.0f, 30.0f};
inline constexpr Vector2 countdownSize{60.0f, 24.0f};  // clear of the upgrade button grown for large text
inline constexpr Vector2 levelUpSize{18.0f, 18.0f};
inline constexpr float levelUpSpacing = 0.18f;  // between the three markers of 1, 10 and 50 levels
inline constexpr float levelFontSize = 20.0f;
inline constexpr float stockFontSize = 22.0f;
inline constexpr float countdownFontSize = 16.0f;

// --- A kitchen floor, in the floor's own space (its origin on the shaft wall line) -----------------
// The band runs from the floor line (y 0) up to the next floor's line (y 2.0). The workers walk on
// the line and reach 0.96 up; every label and button of the floor sits above them, clear of the cabin
// parked in the shaft (x 0.2 to 1.2, up to 1.2).
inline constexpr Vector3 kitchenGatheringPoint{1.5f, 0.0f, 0.0f};  // beside the shaft
inline constexpr Vector3 kitchenExploitedPoint{4.4f, 0.0f, 0.0f};  // the stove
inline constexpr Place kitchenFloorText{{0.24f, 1.62f, 0.0f}, {40.0f, 30.0f}};  // in the shaft, over the cabin
inline constexpr Place kitchenStock{{1.86f, 1.2f, 0.0f}, {100.0f, 28.0f}};
// Right of the band's middle, where a tap on the floor aims.
inline constexpr ManagerPlace kitchenManager{{3.05f, 0.9f, 0.0f},
                                             {{2.55f, 1.65f, 0.0f}, skillIconSize},
                                             {{3.72f, 1.67f, 0.0f}, skillButtonSize},
                                             {{3.68f, 1.30f, 0.0f}, countdownSize}};
inline constexpr Place kitchenUpgradeButton{{4.45f, 1.3f, 0.0f}, upgradeButtonSize};
inline constexpr Vector3 kitchenLevelUp{4.93f, 1.3f, 0.0f};  // the first of three, right of the button
inline constexpr Place kitchenLevelText{{4.7f, 1.73f, 0.0f}, {130.0f, 28.0f}};
inline constexpr Vector3 kitchenChef{3.6f, 0.0f, 0.0f};
inline constexpr Vector3 kitchenTutorialHint{3.0f, 0.5f, 0.0f};
inline constexpr Vector3 kitchenManagerHint{3.05f, 1.2f, 0.0f};  // on the manager's slot
inline constexpr float workerSpacing = 0.2f;  // resting spots, to the right of the gathering point
// How far each further worker's figure stands to the right of its own point, so workers that share
// the stove or the shaft are seen side by side; only the picture moves, never the walk.
inline constexpr float workerFigureStagger = 0.12f;
// The floor's tap area covers the floor's whole band of the canvas.
inline constexpr Vector3 floorTapCentre{canvasWidth / pixelsPerUnit / 2.0f, floorDistance / 2.0f, 0.0f};
inline constexpr Vector2 floorTapSize{canvasWidth, floorDistance * pixelsPerUnit};  // canvas units

// --- The restaurant's band ---------------------------------------------------------------------
// The elevator's top stop and the restaurant share a band from the restaurant's floor line up to the
// top bar, 2.24 units. The waiters walk on the line between the pick-up (x 1.5) and the counter
// (x 4.6) and carry their amount just over their heads (up to 1.22), so the two stations' labels and
// buttons sit from 1.23 up to 2.2, left to right: the elevator's in the shaft column and its manager,
// then the restaurant's manager and its level.
inline constexpr float topBarHeight = 1.16f;  // world units, from the canvas's top edge
inline constexpr float restaurantBandHeight = 2.6f;  // from the floor line up to the canvas's top edge

// --- The elevator, in world space --------------------------------------------------------------
inline constexpr Vector3 cabinPoint{shaftX, restaurantY, 0.0f};
inline constexpr Place elevatorStock{{shaftX, restaurantY + 1.36f, 0.0f}, {100.0f, 28.0f}};  // over the cabin
inline constexpr Place elevatorUpgradeButton{{shaftX - 0.18f, restaurantY + 1.71f, 0.0f}, upgradeButtonSize};
inline constexpr Vector3 elevatorLevelUp{shaftX + 0.27f, restaurantY + 1.71f, 0.0f};  // the first of three
inline constexpr Place elevatorLevelText{{shaftX, restaurantY + 2.06f, 0.0f}, {130.0f, 28.0f}};
inline constexpr ManagerPlace elevatorManager{{1.75f, restaurantY + 1.24f, 0.0f},
                                              {{2.32f, restaurantY + 1.37f, 0.0f}, {28.0f, 28.0f}},
                                              {{2.45f, restaurantY + 2.0f, 0.0f}, skillButtonSize},
                                              {{2.45f, restaurantY + 1.63f, 0.0f}, countdownSize}};
inline constexpr Vector2 shaftTapSize{120.0f, 160.0f};  // canvas units, standing on the top stop
inline constexpr Vector3 shaftTapCentre{shaftX, restaurantY + shaftTapSize.y / 2.0f / pixelsPerUnit, 0.0f};
inline constexpr Vector3 elevatorTutorialHint{shaftX + 0.5f, restaurantY + 0.6f, 0.0f};
inline constexpr Place cabinText{{0.0f, 0.6f, 0.0f}, {90.0f, 26.0f}};  // on the cabin
inline constexpr Vector3 progressBar{0.0f, 0.9f, 0.0f};    // on the cabin
inline constexpr Vector2 productFillSize{60.0f, 0.0f};     // canvas units; the height shows the fill
inline constexpr float productFillHeight = 116.0f;        // gauge of a full cabin, canvas units
inline constexpr float productFillMinHeight = 30.0f;      // smallest gauge of a cabin not empty

// --- The restaurant, in its own space (its origin at the shaft wall on its floor line) -------------
inline constexpr Vector3 restaurantPosition{0.0f, restaurantY, 0.0f};
inline constexpr Vector3 restaurantGatheringPoint{4.6f, 0.0f, 0.0f};  // the counter
inline constexpr Vector3 restaurantExploitedPoint{1.5f, 0.0f, 0.0f};  // the pick-up at the elevator
inline constexpr Vector3 jumpCashPosition{4.6f, 1.0f, 0.0f};
inline constexpr ManagerPlace restaurantManager{{3.2f, 1.24f, 0.0f},
                                                {{3.75f, 1.37f, 0.0f}, {28.0f, 28.0f}},
                                                {{3.9f, 2.0f, 0.0f}, skillButtonSize},
                                                {{3.84f, 1.63f, 0.0f}, countdownSize}};
inline constexpr Place restaurantUpgradeButton{{4.65f, 1.72f, 0.0f}, upgradeButtonSize};
inline constexpr Vector3 restaurantLevelUp{4.47f, 1.39f, 0.0f};  // the first of three, under the button
inline constexpr Place restaurantLevelText{{4.85f, 2.06f, 0.0f}, {110.0f, 26.0f}};
inline constexpr Vector3 restaurantTutorialHint{3.0f, 0.6f, 0.0f};
inline constexpr Vector3 restaurantChef{5.1f, 0.0f, 0.0f};  // behind the counter
inline constexpr float waiterSpacing = 0.3f;  // resting spots, to the left of the counter
inline constexpr float waiterFigureStagger = 0.06f;  // as workerFigureStagger
inline constexpr Place waiterCashText{{0.0f, 1.1f, 0.0f}, {90.0f, 24.0f}};  // just over a waiter's head
// Before the counter, standing on the floor line (the floor under it is tapped below the line).
inline constexpr Vector2 restaurantTapSize{400.0f, 160.0f};  // canvas units
inline constexpr Vector3 restaurantTapCentre{restaurantGatheringPoint.x - 1.5f, restaurantTapSize.y / 2.0f / pixelsPerUnit, 0.0f};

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
  Place upgradeButton;
  Place levelText;
  Vector3 levelUp;  // the first of the three markers
  ManagerPlace manager;
  Place slowest;  // "Slowest", while the station holds the tower back
};
// The "Slowest" mark's size and letters, the same on every station.
inline constexpr Vector2 slowestSize{76.0f, 22.0f};
inline constexpr float slowestFontSize = 16.0f;
inline constexpr StationFrame kitchenFrame{
    {floorTapCentre, floorTapSize, "floor_kitchen"},
    {{shaftX, floorDistance / 2.0f, 0.0f}, {120.0f, floorDistance * pixelsPerUnit}, "shaft"},
    floorTapCentre, floorTapSize, kitchenUpgradeButton, kitchenLevelText, kitchenLevelUp, kitchenManager,
    {{1.86f, 1.62f, 0.0f}, slowestSize}};  // over the stock
inline constexpr StationFrame elevatorFrame{
    {}, {}, shaftTapCentre, shaftTapSize, elevatorUpgradeButton, elevatorLevelText, elevatorLevelUp, elevatorManager,
    {{shaftX, restaurantY + 1.0f, 0.0f}, slowestSize}};  // in the shaft, under its stock
inline constexpr StationFrame restaurantFrame{
    {{canvasWidth / pixelsPerUnit / 2.0f, restaurantBandHeight / 2.0f, 0.0f}, {canvasWidth, restaurantBandHeight * pixelsPerUnit}, "floor_restaurant"},
    {{shaftX, restaurantBandHeight / 2.0f, 0.0f}, {120.0f, restaurantBandHeight * pixelsPerUnit}, "shaft"},
    restaurantTapCentre, restaurantTapSize, restaurantUpgradeButton, restaurantLevelText, restaurantLevelUp, restaurantManager,
    {{2.3f, 0.75f, 0.0f}, slowestSize}};  // over the waiters' way, under the labels they carry
inline constexpr Vector2 cabinPictureSize{100.0f, 120.0f};  // standing on the cabin's point
inline constexpr Vector2 counterSize{110.0f, 80.0f};       // standing on the counter's point

// --- The barrier, in its block's space (its origin where the next floor's line goes) --------------
inline constexpr Backdrop barrierPicture{floorTapCentre, floorTapSize, "barrier"};  // across the floor's band
// Left and right of the padlock in the picture's middle.
inline constexpr Place barrierTitle{{1.05f, 1.0f, 0.0f}, {190.0f, 40.0f}};
inline constexpr Place barrierStart{{4.3f, 1.0f, 0.0f}, {190.0f, 90.0f}};  // its price over its time
inline constexpr Place barrierRemaining{{2.7f, 1.38f, 0.0f}, {300.0f, 30.0f}};
inline constexpr Place barrierFillBar{{2.7f, 1.12f, 0.0f}, {300.0f, 20.0f}};
inline constexpr Place barrierVideo{{1.6f, 0.6f, 0.0f}, {170.0f, 64.0f}};
inline constexpr Place barrierSkip{{3.8f, 0.6f, 0.0f}, {170.0f, 64.0f}};
inline constexpr Place barrierOpen{{2.7f, 0.85f, 0.0f}, {240.0f, 90.0f}};
inline constexpr Vector3 barrierHint{2.0f, 1.55f, 0.0f};
// The new-floor offer that stands in the barrier's place while no barrier is due.
inline constexpr Place newFloorCash{{2.0f, 1.0f, 0.0f}, {220.0f, 80.0f}};
inline constexpr Place newFloorDiamond{{4.3f, 1.0f, 0.0f}, {140.0f, 80.0f}};
// Two lines inside a button, from its centre.
inline constexpr Vector3 buttonUpperLine{0.0f, 0.17f, 0.0f};
inline constexpr Vector3 buttonLowerLine{0.0f, -0.2f, 0.0f};

// --- The screen's top bar, in the canvas root's units --------------------------------------------
// An opaque strip over the scrolling tower. The first row holds the wallet and the buttons, each
// caption under its picture; the second the income rate, the stamina and the boost.
inline constexpr Place topBar{{canvasWidth / pixelsPerUnit / 2.0f, -topBarHeight / 2.0f, 0.0f}, {canvasWidth, topBarHeight * pixelsPerUnit}};
inline constexpr Vector2 captionSize{62.0f, 22.0f};  // under a top-bar button's picture
inline constexpr float captionFontSize = 14.0f;
inline constexpr float captionGap = 0.27f; // from a top-bar picture's centre down to its caption's
inline constexpr Place inventoryButton{{0.42f, -0.26f, 0.0f}, {56.0f, 32.0f}};
inline constexpr Place cashIcon{{1.02f, -0.3f, 0.0f}, {28.0f, 28.0f}};
inline constexpr Place mainScreenCash{{1.7f, -0.3f, 0.0f}, {104.0f, 32.0f}};  // left aligned, after the icon
inline constexpr Place diamondIcon{{2.35f, -0.3f, 0.0f}, {26.0f, 26.0f}};
inline constexpr Place mainScreenDiamond{{2.84f, -0.3f, 0.0f}, {70.0f, 32.0f}};
inline constexpr Place heroesButton{{3.55f, -0.24f, 0.0f}, {50.0f, 32.0f}};
inline constexpr Place freeDiamondButton{{4.28f, -0.24f, 0.0f}, {50.0f, 32.0f}};
inline constexpr Place overviewButton{{0.42f, -0.88f, 0.0f}, {60.0f, 36.0f}};
// The income: what the counter takes in now over the idle rate of offline pay; one tap explains both.
inline constexpr Place incomeNowText{{1.33f, -0.79f, 0.0f}, {100.0f, 24.0f}};  // clear of the overview button grown for large text
inline constexpr Place idleCashText{{1.33f, -1.02f, 0.0f}, {100.0f, 18.0f}};
inline constexpr Place incomeTap{{1.27f, -0.9f, 0.0f}, {98.0f, 48.0f}};
// The stamina: its icon and meter over the time to the next point; one tap explains it.
inline constexpr Place staminaIcon{{1.98f, -0.8f, 0.0f}, {20.0f, 20.0f}};
inline constexpr Place staminaText{{2.41f, -0.8f, 0.0f}, {58.0f, 24.0f}};
inline constexpr Place staminaTime{{2.3f, -1.03f, 0.0f}, {84.0f, 18.0f}};
inline constexpr Place staminaTap{{2.3f, -0.9f, 0.0f}, {96.0f, 48.0f}};
inline constexpr Place boostStatus{{3.6f, -0.88f, 0.0f}, {140.0f, 36.0f}};
inline constexpr float boostSlotSize = 22.0f;  // canvas units; the queued boosts, right of the status
inline constexpr Vector3 boostFirstSlot{0.85f, 0.0f, 0.0f};  // from the status's centre
inline constexpr float boostSlotSpacing = 0.24f;

// --- The bottom bar: one button per meta panel, left to right ----------------------------------
enum class BarSlot : int { Shop = 0, Rewards = 1, Chests = 2, Inbox = 3, Statistics = 4 };
inline constexpr int barSlots = 5;
inline constexpr float bottomBarHeight = 0.9f;  // world units, at the canvas's bottom edge
inline constexpr Vector2 barButtonSize{64.0f, 46.0f};  // canvas units, the picture; its caption under it
inline constexpr float barButtonRaise = 0.17f;  // the picture's centre over the bar's middle
inline constexpr Vector3 BarButton(BarSlot slot) {
  return {canvasWidth / pixelsPerUnit / barSlots * (static_cast<float>(slot) + 0.5f),
          -canvasHeight / pixelsPerUnit + bottomBarHeight / 2.0f + barButtonRaise, 0.0f};
}
inline constexpr Place barCaption{{0.0f, -0.41f, 0.0f}, {96.0f, 22.0f}};  // from the picture's centre
inline constexpr float barCaptionFontSize = 15.0f;
inline constexpr float barMarkerX = 30.0f, barMarkerY = 20.0f;  // a button's marker dot from its centre, canvas units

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
