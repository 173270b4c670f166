// The restaurant counter: its waiters, who carry the elevator's stock to the counter, and the
// hand-over into the wallet.
#include "game/production/RestaurantController.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/economy/GameProcess.h"
#include "game/growth/BoostManager.h"
#include "game/managers/ManagerController.h"
#include "game/managers/ManagerPopup.h"
#include "game/production/BoostController.h"
#include "game/production/GameManager.h"
#include "game/production/JumpCash.h"
#include "game/production/KitchenController.h"
#include "game/production/ObjectPool.h"
#include "game/production/StationLabels.h"
#include "game/production/StationTutorial.h"
#include "game/production/WaiterController.h"
#include "game/upgrades/RestaurantPopup.h"

void RestaurantController::Initialize() {
  assert(restaurantData && "the hub gives the restaurant its record before Initialize");
  waiterController.clear();
  managerController->managerAssign = [this] { StartTransport(); };
  gameManager->onCashChange.Subscribe([this](double cash) { OnCashChange(cash); });
  restaurantProperties = GameProcess::Instance().GetRestaurantProperties(PointDistance(), restaurantData->level);
  StationLabels::ShowLevel(*levelText, restaurantData->level);
  boostController->Refresh();
  SetWaiter(restaurantProperties.waiter);
}

float RestaurantController::PointDistance() const {
  return Distance(gatheringPoint->position(), exploitedPoint->position());
}

void RestaurantController::SetWaiter(int32_t count) {
  for (auto i = static_cast<int32_t>(waiterController.size()); i < count; ++i) {
    GameObject& waiter = scene().Instantiate(waiterTemplate, restaurantGroup);
    waiter.localScale = {1.0f, 1.0f, 1.0f};
    waiter.SetPosition(gatheringPoint->position() - Vector3{waiterSpacing * static_cast<float>(i), 0.0f, 0.0f});
    auto* controller = waiter.GetComponent<WaiterController>();
    assert(controller && "the waiter template carries a WaiterController");
    waiterController.push_back(controller);
    controller->Initialize(*elevatorController, *this);
  }
  if (managerController->hasManager) StartTransport();
}

void RestaurantController::StartTransport() {
  for (WaiterController* waiter : waiterController) waiter->StartTransport();
  if (StationTutorial::IsOpen(4)) StationTutorial::Finish(4, *tutorial_4);
}

void RestaurantController::SetCash(double cash) {
  const double delivered = boostManager->totalEffective * cash;
  gameManager->SetCash(delivered);
  if (cash <= 0) return;
  GameObject& label = ObjectPool::Spawn(jumpCashTemplate, jumpCashPosition->position());
  label.SetParent(jumpCashPosition);
  label.localScale = {1.0f, 1.0f, 1.0f};
  label.GetComponent<JumpCash>()->Init(delivered);
  if (StationTutorial::IsOpen(5) && !gameManager->kitchenController.empty())
    gameManager->kitchenController.front()->Tutorial_5();
}

void RestaurantController::Upgrade() {
  restaurantProperties = GameProcess::Instance().GetRestaurantProperties(PointDistance(), restaurantData->level);
  if (static_cast<int32_t>(waiterController.size()) < restaurantProperties.waiter)
    SetWaiter(restaurantProperties.waiter);
  StationLabels::ShowLevel(*levelText, restaurantData->level);
}

void RestaurantController::ShowRestaurantProperties() { restaurantPopup->Show(); }

void RestaurantController::ShowManagerProfile() { ManagerPopup::Instance().Show(*this); }

void RestaurantController::OnCashChange(double cash) {
  const int32_t levels = GameProcess::Instance().GetMaxUpgradeLevel(cash, boostController->upgradeCostReduced,
                                                                    restaurantData->level, Location::Restaurant, 0);
  StationLabels::ShowAffordable(levelUp, levels);
}

double RestaurantController::WaiterCapacity() const {
  return restaurantProperties.loadPerWaiter * boostController->loadExpansionBoost;
}
