// What a kitchen worker and a waiter share: the figure and the object that turns it, the three
// points of its walk, the walking step, the clip it plays at a speed, and the cycle that starts on a
// tap and repeats under a manager. Each kind writes only its cycle and its own waits.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

class GameObject;
class SkeletonAnimation;

class CrewMember : public Component {
 public:
  // Clips of the figure: standing, working in place (cooking, loading), walking, carrying.
  static constexpr std::string_view idleClip = "Idle_01";
  static constexpr std::string_view workClip = "Idle_02";
  static constexpr std::string_view walkingClip = "Run_01";
  static constexpr std::string_view carryingClip = "Run_02";

  SkeletonAnimation* animator = nullptr;  // found among the member's children when it is created
  GameObject* animatorTransform = nullptr;  // the figure's object, turned to face the way it walks
  GameObject* myselfTransform = nullptr;    // the member's own object
  // Positions in the station's space (the member's parent), taken when it joins the station.
  Vector3 gatheringPoint;
  Vector3 exploitedPoint;
  Vector3 restingPosition;
  float walkingSpeed = 0.0f;  // of the current walk
  float movement = 1.0f;      // the member's own speed factor (scene; positive)
  bool isIdle = true;         // at the resting spot, waiting

  // Plays `clip` on track 0, looping, at `speed`; a walking clip sets walkingSpeed from the
  // station's walking speed and `speed` (a boost), and the work clip lets the kind set its wait.
  void ApplyAnimationSpeed(std::string_view clip, float speed);

 protected:
  // The member's children (its figure) exist before this component is added.
  void Awake() override;

  // Remembers the resting spot (where the member stands now) and the station's two points, and looks
  // toward the work.
  void TakePlace(const GameObject& exploited, const GameObject& gathering);
  // Starts one cycle when idle; nothing otherwise.
  void StartCycle();
  // Turns the figure toward `target` and walks straight to it at the walkingSpeed of the walk's start,
  // never past it; the walk ends in the frame a frame-by-frame walk would stand there (the vector
  // tolerance), and sleeps until then, so a walker costs no frame while it walks.
  MoveTo WalkTo(Vector3 target);
  // Turns the figure to look toward `target` (its object mirrors left and right; the pictures look
  // right); a target straight above or below leaves it as it is.
  void Face(Vector3 target);
  // At the resting spot: the member looks toward its work.
  void FaceWork() { Face(exploitedPoint); }
  // At the end of a cycle: under a manager the next one starts at once (true); otherwise the member
  // is idle again (false) and the caller shows it standing.
  bool RepeatCycle(bool managed);

  virtual Routine Cycle() = 0;
  virtual float BaseWalkingSpeed() const = 0;
  virtual void OnWorkClip(float speed) { (void)speed; }
};
