// The steps every station shares: start-up, repricing, upgrades, its two panels and new crew.
#include "game/production/StationController.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/CrewMember.h"
#include "game/production/GameManager.h"
#include "game/production/ManagerController.h"
#include "game/production/StationPanel.h"
#include "game/production/TutorialGuide.h"

// Works on a pointer into the saved record instead of a copy of the level, so RaiseLevel changes
// the saved number itself and every later level() reads it. This function must run before anything
// asks for the level, and the record must outlive the station. An upgrade recomputes the numbers,
// lets the station add its crew and then writes the label, while a cash change prices the next
// level and sets the three markers.
void StationController::InitializeStation(int32_t& savedLevel) {
  assert(gameManager && upgradePopup && managerPopup && boostController && managerController && levelText &&
         "the station's frame is wired");
  levelRecord = &savedLevel;
  managerController->managerAssign = [this] { StartWork(); };
  gameManager->onCashChange.Subscribe([this](double cash) { OnCashChange(cash); });
  ComputeProperties();
  ShowLevel();
  boostController->Refresh();
}

void StationController::Upgrade() {
  ComputeProperties();
  AfterUpgrade();
  ShowLevel();
}

void StationController::RaiseLevel(int32_t levels) {
  *levelRecord += levels;
  Upgrade();
}

void StationController::ShowProperties() { upgradePopup->Show(*this); }

void StationController::ShowManagerProfile() {
  gameManager->tutorial->ManagerPanelOpened(*this);
  managerPopup->Show(*this);
}

void StationController::OnCashChange(double cash) {
  // No arrow where the wallet may not be spent (no floor yet), so none points at a refused press.
  const double spendable = gameManager->CanSpend(0) ? cash : 0;
  const int32_t levels = GameProcess::Instance().GetMaxUpgradeLevelFromPrice(spendable, NextLevelPrice(), level(), location());
  levelUp[0]->SetActive(levels > 0);
  // Each marker includes the ones before it: 9 affordable levels show only the first, 10 show two
  // and 50 show all three.
  levelUp[1]->SetActive(levels > 9);
  levelUp[2]->SetActive(levels > 49);
}

double StationController::NextLevelPrice() const {
  const int32_t reduce = boostController->upgradeCostReduced;
  const int32_t at = floor();
  // The price is kept together with the three values it was computed from. The initial level of -1
  // matches no level of 0 or more, so the first call computes it.
  if (priced.level != level() || priced.reduce != reduce || priced.floor != at)
    priced = {level(), reduce, at, GameProcess::Instance().GetUpgradePrice(level(), 1, reduce, location(), at)};
  return priced.price;
}

void StationController::ShowLevel() { GameUtilities::String::ToText(*levelText, "Level " + std::to_string(level())); }

GameObject& StationController::AddCrewMember(const std::string& templateName, GameObject& group, Vector3 at,
                                             int32_t index) {
  GameObject& member = scene().Instantiate(templateName, &group);
  member.localScale = {1.0f, 1.0f, 1.0f};
  member.SetPosition(at);
  if (auto* crew = member.GetComponent<CrewMember>()) {
    // Only the figure inside the member shifts: index 2 with a stagger of 0.5 puts it 1.0 along x,
    // while the member stays at its given point.
    crew->animatorTransform->localPosition = {crewFigureStagger * static_cast<float>(index), 0.0f, 0.0f};
    crew->animatorTransform->localScale = {1.0f, 1.0f, 1.0f};
  }
  return member;
}
