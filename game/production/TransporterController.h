// One kitchen worker: walks to the stove, cooks, carries the dishes to the shaft, walks back.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

class GameObject;
class KitchenController;
class SkeletonAnimation;

class TransporterController : public Component {
 public:
  // Clips of the worker's figure.
  static constexpr std::string_view idleClip = "Idle_01";
  static constexpr std::string_view cookingClip = "Idle_02";
  static constexpr std::string_view walkingClip = "Run_01";
  static constexpr std::string_view carryingClip = "Run_02";

  SkeletonAnimation* animator = nullptr;  // found among the worker's children when it is created
  // Positions in the floor's space (the worker's parent), taken in Initialize.
  Vector3 gatheringPoint;
  Vector3 exploitedPoint;
  Vector3 restingPosition;
  GameObject* myselfTransform = nullptr;    // the worker's own object
  KitchenController* kitchenController = nullptr;
  float cookingTime = 0.0f;   // seconds of the current cooking wait
  float walkingSpeed = 0.0f;  // of the current walk
  float movement = 1.0f;      // the worker's own speed factor (scene; positive)
  bool isIdle = true;         // at the resting spot, waiting

  // Remembers the floor and takes the resting spot (where the worker stands now) and the floor's points.
  void Initialize(KitchenController& kitchen);
  // Starts one cycle when idle; nothing otherwise.
  void StartWorking();
  // One cycle: to the stove, cook, to the shaft, drop, back to rest; again at once under a manager.
  Routine Working();
  // Plays `clip` on track 0, looping, at `speed`; a walking clip sets walkingSpeed, the cooking
  // clip cookingTime, both from the floor's numbers and `speed` (a boost).
  void ApplyAnimationSpeed(std::string_view clip, float speed);

 protected:
  // The worker's children (its figure) exist before this component is added.
  void Awake() override;
};
