// One kitchen worker: walks to the stove, cooks, carries the dishes to the shaft, walks back.
#include "game/production/TransporterController.h"

#include "game/production/BoostController.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"

void TransporterController::Initialize(KitchenController& kitchen) {
  kitchenController = &kitchen;
  TakePlace(*kitchen.exploitedPoint, *kitchen.gatheringPoint);
}

float TransporterController::BaseWalkingSpeed() const { return kitchenController->kitchenProperties.walkingSpeed; }

void TransporterController::OnWorkClip(float speed) {
  const KitchenProperties& properties = kitchenController->kitchenProperties;
  cookingTime = static_cast<float>(properties.transporterCapacity / (properties.workingSpeed * speed));
}

Routine TransporterController::Working() {
  // The boost is read at the start of every step, so a skill that starts or ends mid-cycle counts
  // from the next step on.
  const BoostController& boost = *kitchenController->boostController;
  isIdle = false;
  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(exploitedPoint);

  ApplyAnimationSpeed(cookingClip, boost.cookingSpeedBoost);
  co_await WaitForSeconds{cookingTime};

  ApplyAnimationSpeed(carryingClip, boost.walkingSpeedBoost);
  co_await WalkTo(gatheringPoint);

  // The load is what a worker carries at the moment of the drop, so an upgrade counts at once.
  kitchenController->SetCash(kitchenController->kitchenProperties.transporterCapacity);
  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(restingPosition);
  FaceWork();

  if (!RepeatCycle(kitchenController->managerController->hasManager)) ApplyAnimationSpeed(idleClip, 1.0f);
}
