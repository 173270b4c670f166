// One kitchen worker: walks to the stove, cooks, carries the dishes to the shaft, walks back.
#include "game/production/TransporterController.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "game/managers/ManagerController.h"
#include "game/production/BoostController.h"
#include "game/production/KitchenController.h"
#include "game/production/StationWalk.h"

void TransporterController::Awake() {
  myselfTransform = &gameObject();
  animator = gameObject().GetComponentInChildren<SkeletonAnimation>();
  assert(animator && "the worker template carries its figure before the worker component");
}

void TransporterController::Initialize(KitchenController& kitchen) {
  kitchenController = &kitchen;
  restingPosition = myselfTransform->localPosition;
  exploitedPoint = kitchen.exploitedPoint->localPosition;
  gatheringPoint = kitchen.gatheringPoint->localPosition;
}

void TransporterController::StartWorking() {
  if (isIdle) StartCoroutine(Working());
}

void TransporterController::ApplyAnimationSpeed(std::string_view clip, float speed) {
  const KitchenProperties& properties = kitchenController->kitchenProperties;
  if (clip == walkingClip || clip == carryingClip)
    walkingSpeed = (properties.walkingSpeed * speed) * movement;
  else if (clip == cookingClip)
    cookingTime = static_cast<float>(properties.transporterCapacity / (properties.workingSpeed * speed));
  animator->timeScale = speed;
  animator->SetAnimation(0, clip, true);
}

Routine TransporterController::Working() {
  // The boost is read at the start of every step, so a skill that starts or ends mid-cycle counts
  // from the next step on.
  const BoostController& boost = *kitchenController->boostController;
  isIdle = false;
  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(*myselfTransform, exploitedPoint, walkingSpeed);

  ApplyAnimationSpeed(cookingClip, boost.cookingSpeedBoost);
  co_await WaitForSeconds{cookingTime};

  animator->TurnAround();
  ApplyAnimationSpeed(carryingClip, boost.walkingSpeedBoost);
  co_await WalkTo(*myselfTransform, gatheringPoint, walkingSpeed);

  animator->TurnAround();
  // The load is what a worker carries at the moment of the drop, so an upgrade counts at once.
  kitchenController->SetCash(kitchenController->kitchenProperties.transporterCapacity);
  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(*myselfTransform, restingPosition, walkingSpeed);

  if (kitchenController->managerController->hasManager) {
    StartCoroutine(Working());
    co_return;
  }
  ApplyAnimationSpeed(idleClip, 1.0f);
  isIdle = true;
}
