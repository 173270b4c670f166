// One kitchen floor: its level and stock, its workers, and the labels and hints on it.
#include "game/production/KitchenController.h"

#include <cassert>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/managers/ManagerController.h"
#include "game/managers/ManagerPopup.h"
#include "game/production/BoostController.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/StationLabels.h"
#include "game/production/StationTutorial.h"
#include "game/production/TransporterController.h"
#include "game/upgrades/KitchenPopup.h"

void KitchenController::Initialize() {
  assert(kitchenData && "the hub gives the floor its record before Initialize");
  managerController->managerAssign = [this] { StartWorking(); };
  GameManager::Instance().onCashChange.Subscribe([this](double cash) { OnCashChange(cash); });
  transporterController.clear();
  distance = Distance(gatheringPoint->position(), exploitedPoint->position());
  kitchenProperties = GameProcess::Instance().GetKitchenProperties(distance, kitchenData->floor, kitchenData->level, 1.0f);

  GameUtilities::String::ToText(*floorText, std::to_string(kitchenData->floor + 1));
  GameUtilities::String::ToText(*cashText, GameUtilities::Currencies::Convert(kitchenData->cash));
  StationLabels::ShowLevel(*levelText, kitchenData->level);
  boostController->Refresh();
  SetTransporter(kitchenProperties.transporter);

  StationTutorial::ShowWhile(2, *tutorial_2, StationTutorial::IsOpen(2));
  StationTutorial::ShowWhile(5, *tutorial_5, ManagerStepOpen());
}

bool KitchenController::ManagerStepOpen() { return StationTutorial::IsOpen(5) && !StationTutorial::IsOpen(4); }

void KitchenController::SetTransporter(int32_t count) {
  for (auto i = static_cast<int32_t>(transporterController.size()); i < count; ++i) {
    GameObject& worker = scene().Instantiate(transporterTemplate, kitchenGroup);
    worker.localScale = {1.0f, 1.0f, 1.0f};
    worker.SetPosition(gatheringPoint->position() + Vector3{transporterSpacing * static_cast<float>(i), 0.0f, 0.0f});
    auto* transporter = worker.GetComponent<TransporterController>();
    assert(transporter && "the worker template carries a TransporterController");
    transporterController.push_back(transporter);
    transporter->Initialize(*this);
  }
  if (managerController->hasManager) StartWorking();
}

void KitchenController::StartWorking() {
  for (TransporterController* transporter : transporterController) transporter->StartWorking();
  if (StationTutorial::IsOpen(2)) StationTutorial::Finish(2, *tutorial_2);
}

void KitchenController::SetCash(double amount) {
  kitchenData->cash += amount;
  GameUtilities::String::ToText(*cashText, GameUtilities::Currencies::Convert(kitchenData->cash));
  if (StationTutorial::IsOpen(3)) GameManager::Instance().elevator->Tutorial_3();
}

void KitchenController::Upgrade() {
  kitchenProperties = GameProcess::Instance().GetKitchenProperties(distance, kitchenData->floor, kitchenData->level, 1.0f);
  if (static_cast<int32_t>(transporterController.size()) < kitchenProperties.transporter)
    SetTransporter(kitchenProperties.transporter);
  StationLabels::ShowLevel(*levelText, kitchenData->level);
}

void KitchenController::ShowKitchenProperties() { KitchenPopup::Instance().Show(*this); }

void KitchenController::ShowManagerProfile() {
  if (ManagerStepOpen()) StationTutorial::Finish(5, *tutorial_5);
  ManagerPopup::Instance().Show(*this);
}

void KitchenController::Tutorial_5() { StationTutorial::Start(5, *tutorial_5); }

void KitchenController::OnCashChange(double cash) {
  const int32_t levels = GameProcess::Instance().GetMaxUpgradeLevel(cash, boostController->upgradeCostReduced,
                                                                    kitchenData->level, Location::Kitchen,
                                                                    kitchenData->floor);
  StationLabels::ShowAffordable(levelUp, levels);
}
