// The restaurant counter: its waiters, who carry the elevator's stock to the counter, and the
// hand-over into the wallet.
#include "game/production/RestaurantController.h"

#include <cassert>

#include "engine/GameObject.h"
#include "game/boosts/BoostManager.h"
#include "game/data/Database.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/GameManager.h"
#include "game/production/IncomeMeter.h"
#include "game/production/JumpCash.h"
#include "game/production/ManagerController.h"
#include "game/production/ObjectPool.h"
#include "game/production/TutorialGuide.h"
#include "game/production/WaiterController.h"
#include "game/shell/PlayerSettings.h"

// Builds the waiter crew from the numbers of the saved level and turns each hand-over into wallet
// cash. Initialize needs restaurantData in place and ends in SetWaiter, which an upgrade calls
// again when the new level asks for more waiters. SetCash applies the boost once and passes the
// same boosted amount to the wallet, the income meter and the floating label.
void RestaurantController::Initialize() {
  assert(restaurantData && "the hub gives the restaurant its record before Initialize");
  // SetWaiter counts on from the size of this list, so it has to be empty for a full crew to be
  // created.
  waiterController.clear();
  InitializeStation(restaurantData->level);
  SetWaiter(restaurantProperties.waiter);
}

float RestaurantController::PointDistance() const {
  return Distance(gatheringPoint->position(), exploitedPoint->position());
}

void RestaurantController::ComputeProperties() {
  restaurantProperties = GameProcess::Instance().GetRestaurantProperties(PointDistance(), restaurantData->level);
}

StationNumbers RestaurantController::Rows(const RestaurantProperties& properties) {
  using Form = StationNumber::Form;
  return {{Form::MoneyPerSecond, properties.transportation},
          {Form::Count, static_cast<double>(properties.waiter)},
          {Form::Money, properties.loadPerWaiter},
          {Form::MoneyPerSecond, properties.loadingSpeed},
          {Form::Speed, properties.walkingSpeed}};
}

// Uses the same measured distance as ComputeProperties, so the two differ by level alone, and
// restaurantProperties stays untouched.
StationNumbers RestaurantController::NumbersAt(int32_t atLevel) const {
  return Rows(GameProcess::Instance().GetRestaurantProperties(PointDistance(), atLevel));
}

void RestaurantController::AfterUpgrade() {
  if (static_cast<int32_t>(waiterController.size()) < restaurantProperties.waiter) SetWaiter(restaurantProperties.waiter);
}

void RestaurantController::SetWaiter(int32_t count) {
  for (auto i = static_cast<int32_t>(waiterController.size()); i < count; ++i) {
    // Waiter 0 rests on the gathering point and each further one a spacing lower in x: with a
    // spacing of 0.5, waiter 2 stands 1.0 away.
    const Vector3 spot = gatheringPoint->position() - Vector3{waiterSpacing * static_cast<float>(i), 0.0f, 0.0f};
    auto* waiter = AddCrewMember(waiterTemplate, *restaurantGroup, spot, i).GetComponent<WaiterController>();
    assert(waiter && "the waiter template carries a WaiterController");
    waiterController.push_back(waiter);
    waiter->Initialize(*elevatorController, *this);
  }
  // Every waiter gets the start, including those that were there before.
  if (managerController->hasManager) StartTransport();
}

void RestaurantController::StartTransport() {
  for (WaiterController* waiter : waiterController) waiter->StartTransport();
  gameManager->tutorial->RestaurantStarted();
}

void RestaurantController::SetCash(double cash) {
  // With a total effect of 2, a load of 150 is delivered as 300.
  const double delivered = boostManager->totalEffective * cash;
  gameManager->SetCash(delivered);
  // An empty hand-over leaves no trace in the meter, the label or the tutorial.
  if (cash <= 0) return;
  if (incomeMeter) incomeMeter->Delivered(delivered);
  // The floating label is only a picture of the delivery: reduced motion leaves it out.
  if (!PlayerSettings::ReducedMotion()) {
    GameObject& label = ObjectPool::Spawn(jumpCashTemplate, jumpCashPosition->position());
    label.SetParent(jumpCashPosition);
    // A pooled label may come back with another scale, so it is reset once the label is under its
    // parent.
    label.localScale = {1.0f, 1.0f, 1.0f};
    label.GetComponent<JumpCash>()->Init(delivered);
  }
  gameManager->tutorial->Delivered();
}

// Worked out on each call, so a change in the load boost counts from the next time it is asked
// for. Rows lists the load without this boost.
double RestaurantController::WaiterCapacity() const {
  return restaurantProperties.loadPerWaiter * boostController->loadExpansionBoost;
}
