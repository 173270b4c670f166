// One waiter: walks to the elevator, picks up what it can carry, hands it over at the counter,
// walks back.
#include "game/production/WaiterController.h"

#include <algorithm>

#include "engine/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/production/BoostController.h"
#include "game/production/ElevatorController.h"
#include "game/production/ManagerController.h"
#include "game/production/RestaurantController.h"

void WaiterController::Initialize(ElevatorController& elevator, RestaurantController& restaurant) {
  elevatorController = &elevator;
  restaurantController = &restaurant;
  TakePlace(*restaurant.exploitedPoint, *restaurant.gatheringPoint);
}

float WaiterController::BaseWalkingSpeed() const { return restaurantController->restaurantProperties.walkingSpeed; }

Routine WaiterController::Transport() {
  // Boosts and capacities are read at every step, so a skill that starts or ends mid-walk counts
  // from the next step on.
  const BoostController& boost = *restaurantController->boostController;
  const RestaurantProperties& properties = restaurantController->restaurantProperties;
  ElevatorController& elevator = *elevatorController;
  isIdle = false;
  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  totalCashTransfer = 0;
  co_await WalkTo(exploitedPoint);

  if (const double cashBeforeTransfer = elevator.elevatorData->cash; cashBeforeTransfer > 0) {
    elevator.Process(+1);
    ApplyAnimationSpeed(loadingClip, 1.0f);
    co_await WaitForSeconds{static_cast<float>(std::min(cashBeforeTransfer, restaurantController->WaiterCapacity()) /
                                               (properties.loadingSpeed * boost.loadingSpeedBoost))};
    // Other waiters may have emptied the stock during the wait; only what is left now is taken.
    if (const double cashAfterTransfer = elevator.elevatorData->cash; cashAfterTransfer > 0) {
      totalCashTransfer = std::min(cashAfterTransfer, restaurantController->WaiterCapacity());
      elevator.SetCash(-totalCashTransfer);
      cashText->SetEnabled(true);
      GameUtilities::String::ToText(*cashText, GameUtilities::Currencies::Convert(totalCashTransfer));
    }
    elevator.Process(-1);
  }

  ApplyAnimationSpeed(totalCashTransfer > 0 ? carryingClip : walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(gatheringPoint);

  if (totalCashTransfer > 0) {
    ApplyAnimationSpeed(loadingClip, 1.0f);
    co_await WaitForSeconds{
        static_cast<float>(totalCashTransfer / (properties.loadingSpeed * boost.loadingSpeedBoost))};
    restaurantController->SetCash(totalCashTransfer);
    GameUtilities::String::ToText(*cashText, "");
    cashText->SetEnabled(false);
  }

  ApplyAnimationSpeed(walkingClip, boost.walkingSpeedBoost);
  co_await WalkTo(restingPosition);
  FaceWork();

  // The playback speed stays as the last step left it.
  if (!RepeatCycle(restaurantController->managerController->hasManager)) animator->SetAnimation(0, idleClip, true);
}
