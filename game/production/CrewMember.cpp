// The walking, turning and cycling steps of the kitchen workers and the waiters.
#include "game/production/CrewMember.h"

#include <cassert>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"

void CrewMember::Awake() {
  myselfTransform = &gameObject();
  animator = gameObject().GetComponentInChildren<SkeletonAnimation>();
  assert(animator && "the crew template carries its figure before the crew component");
  animatorTransform = &animator->gameObject();
}

void CrewMember::TakePlace(const GameObject& exploited, const GameObject& gathering) {
  restingPosition = myselfTransform->localPosition;
  exploitedPoint = exploited.localPosition;
  gatheringPoint = gathering.localPosition;
  FaceWork();
}

void CrewMember::StartCycle() {
  // isIdle is only read here, so the kind's Cycle has to clear it before its first wait; otherwise
  // a second tap would start another cycle beside the running one.
  if (isIdle) StartCoroutine(Cycle());
}

void CrewMember::ApplyAnimationSpeed(std::string_view clip, float speed) {
  // WalkTo copies walkingSpeed when it is called, so the walking clip has to be applied before the
  // walk. A base speed of 3 with a boost of 2 and a movement of 0.5 gives 3.
  if (clip == walkingClip || clip == carryingClip)
    walkingSpeed = (BaseWalkingSpeed() * speed) * movement;
  else if (clip == workClip)
    OnWorkClip(speed);
  animator->timeScale = speed;
  animator->SetAnimation(0, clip, true);
}

MoveTo CrewMember::WalkTo(Vector3 target) {
  Face(target);
  return {myselfTransform->localPosition, target, walkingSpeed};
}

void CrewMember::Face(Vector3 target) {
  const float across = target.x - myselfTransform->localPosition.x;
  if (across == 0.0f) return;
  // Only the sign changes, so the figure keeps its size: -0.5 becomes 0.5 when it turns right.
  float& scale = animatorTransform->localScale.x;
  scale = across > 0.0f ? std::abs(scale) : -std::abs(scale);
}

bool CrewMember::RepeatCycle(bool managed) {
  if (managed)
    StartCoroutine(Cycle());
  else
    isIdle = true;
  return managed;
}
