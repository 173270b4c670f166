// One waiter: walks to the elevator, picks up what it can carry, hands it over at the counter,
// walks back.
#include "game/production/WaiterController.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/managers/ManagerController.h"
#include "game/production/BoostController.h"
#include "game/production/ElevatorController.h"
#include "game/production/RestaurantController.h"
#include "game/production/StationWalk.h"

void WaiterController::Awake() {
  myselfTransform = &gameObject();
  animator = gameObject().GetComponentInChildren<SkeletonAnimation>();
  assert(animator && "the waiter template carries its figure before the waiter component");
}

void WaiterController::Initialize(ElevatorController& elevator, RestaurantController& restaurant) {
  elevatorController = &elevator;
  restaurantController = &restaurant;
  restingPosition = myselfTransform->localPosition;
  gatheringPoint = restaurant.gatheringPoint->localPosition;
  exploitedPoint = restaurant.exploitedPoint->localPosition;
}

void WaiterController::StartTransport() {
  if (isIdle) StartCoroutine(Transport());
}

void WaiterController::ApplyAnimationSpeed(std::string_view clip, float speed) {
  if (clip == walkingClip || clip == carryingClip)
    walkingSpeed = (restaurantController->restaurantProperties.walkingSpeed * speed) * movement;
  animator->timeScale = speed;
  animator->SetAnimation(0, clip, true);
}

Routine WaiterController::Transport() {
  // Boosts and capacities are read at every step, so a skill that starts or ends mid-walk counts
  // from the next step on.
  const BoostController& boost = *restaurantController->boostController;
  const RestaurantProperties& properties = restaurantController->restaurantProperties;
  ElevatorController& elevator = *elevatorController;
  isIdle = false;
  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  totalCashTransfer = 0;
  co_await WalkTo(*myselfTransform, exploitedPoint, walkingSpeed);

  cashBeforeTransfer = elevator.elevatorData->cash;
  if (cashBeforeTransfer > 0) {
    elevator.Process(+1);
    ApplyAnimationSpeed(loadingClip, 1.0f);
    loadingTime = static_cast<float>(std::min(cashBeforeTransfer, restaurantController->WaiterCapacity()) /
                                     (properties.loadingSpeed * boost.loadingSpeedBoost));
    co_await WaitForSeconds{loadingTime};
    // Other waiters may have emptied the stock during the wait; only what is left now is taken.
    cashAfterTransfer = elevator.elevatorData->cash;
    if (cashAfterTransfer > 0) {
      totalCashTransfer = std::min(cashAfterTransfer, restaurantController->WaiterCapacity());
      elevator.SetCash(-totalCashTransfer);
      cashText->SetEnabled(true);
      GameUtilities::String::ToText(*cashText, GameUtilities::Currencies::Convert(totalCashTransfer));
    }
    elevator.Process(-1);
  }

  animator->TurnAround();
  ApplyAnimationSpeed(totalCashTransfer > 0 ? carryingClip : walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(*myselfTransform, gatheringPoint, walkingSpeed);

  if (totalCashTransfer > 0) {
    ApplyAnimationSpeed(loadingClip, 1.0f);
    co_await WaitForSeconds{
        static_cast<float>(totalCashTransfer / (properties.loadingSpeed * boost.loadingSpeedBoost))};
    restaurantController->SetCash(totalCashTransfer);
    GameUtilities::String::ToText(*cashText, "");
    cashText->SetEnabled(false);
  }

  animator->TurnAround();
  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(*myselfTransform, restingPosition, walkingSpeed);

  if (restaurantController->managerController->hasManager) {
    StartCoroutine(Transport());
    co_return;
  }
  // The playback speed stays as the last step left it.
  animator->SetAnimation(0, idleClip, true);
  isIdle = true;
}
