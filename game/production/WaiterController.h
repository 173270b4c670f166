// One waiter: walks to the elevator, picks up what it can carry, hands it over at the counter,
// walks back.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

class ElevatorController;
class GameObject;
class RestaurantController;
class SkeletonAnimation;
class Text;

class WaiterController : public Component {
 public:
  static constexpr std::string_view idleClip = "Idle_01";
  static constexpr std::string_view loadingClip = "Idle_02";
  static constexpr std::string_view walkingClip = "Run_01";
  static constexpr std::string_view carryingClip = "Run_02";

  SkeletonAnimation* animator = nullptr;  // found among the waiter's children when it is created
  // Positions in the restaurant's space (the waiter's parent), taken in Initialize.
  Vector3 gatheringPoint;
  Vector3 exploitedPoint;
  Vector3 restingPosition;
  GameObject* myselfTransform = nullptr;
  ElevatorController* elevatorController = nullptr;
  RestaurantController* restaurantController = nullptr;
  float loadingTime = 0.0f;   // seconds of the current pick-up wait
  float walkingSpeed = 0.0f;  // of the current walk
  double totalCashTransfer = 0;   // carried on this walk
  double cashAfterTransfer = 0;   // the elevator's stock after the pick-up wait
  double cashBeforeTransfer = 0;  // and before it
  bool isIdle = true;
  Text* cashText = nullptr;  // above the waiter: the value carried; hidden when empty (scene)
  float movement = 1.0f;     // the waiter's own speed factor (scene; positive)

  void Initialize(ElevatorController& elevator, RestaurantController& restaurant);
  // Starts one walk when idle; nothing otherwise.
  void StartTransport();
  // One walk: to the elevator, pick up, to the counter, hand over, back to rest; again at once
  // under a manager.
  Routine Transport();
  // Plays `clip` on track 0, looping, at `speed`; a walking clip sets walkingSpeed from the
  // counter's numbers and `speed` (a boost).
  void ApplyAnimationSpeed(std::string_view clip, float speed);

 protected:
  // The waiter's children (its figure, its label) exist before this component is added.
  void Awake() override;
};
