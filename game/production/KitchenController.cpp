// One kitchen floor: its stock, its workers, and the floor's own labels and hints.
#include "game/production/KitchenController.h"

#include <cassert>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/GameManager.h"
#include "game/production/ManagerController.h"
#include "game/production/TransporterController.h"
#include "game/production/TutorialGuide.h"

// Turns a saved floor record into a working station: the record's level and the distance between
// two scene points give the numbers, and the numbers give the size of the crew. The hub must set
// kitchenData first, since the methods here read it without a check. Stock changes go through
// SetCash, which alters the saved record, rewrites the label and tells the tutorial.
int32_t KitchenController::floor() const { return kitchenData->floor; }

void KitchenController::Initialize() {
  assert(kitchenData && "the hub gives the floor its record before Initialize");
  transporterController.clear();
  // Measured before the station is initialised, because ComputeProperties passes this distance on.
  distance = Distance(gatheringPoint->position(), exploitedPoint->position());
  InitializeStation(kitchenData->level);
  GameUtilities::String::ToText(*floorText, std::to_string(kitchenData->floor + 1));
  ShowStock();
  SetTransporter(kitchenProperties.transporter);
  gameManager->tutorial->FloorReady(*this);
}

void KitchenController::ComputeProperties() {
  kitchenProperties = GameProcess::Instance().GetKitchenProperties(distance, kitchenData->floor, kitchenData->level, 1.0f);
}

StationNumbers KitchenController::Rows(const KitchenProperties& properties) {
  using Form = StationNumber::Form;
  return {{Form::MoneyPerSecond, properties.totalExtraction},
          {Form::Count, static_cast<double>(properties.transporter)},
          {Form::Money, properties.transporterCapacity},
          {Form::MoneyPerSecond, properties.workingSpeed},
          {Form::Speed, properties.walkingSpeed}};
}

// Works out the numbers for another level without touching kitchenProperties, so asking for a
// preview changes nothing on the floor.
StationNumbers KitchenController::NumbersAt(int32_t atLevel) const {
  return Rows(GameProcess::Instance().GetKitchenProperties(distance, kitchenData->floor, atLevel, 1.0f));
}

void KitchenController::AfterUpgrade() {
  if (static_cast<int32_t>(transporterController.size()) < kitchenProperties.transporter)
    SetTransporter(kitchenProperties.transporter);
}

void KitchenController::SetTransporter(int32_t count) {
  // Starts at the present crew size, so a repeated call adds just the missing workers. With 2
  // workers and a count of 4 it creates indexes 2 and 3, resting two and three spacings from the
  // gathering point. A smaller count removes nobody.
  for (auto i = static_cast<int32_t>(transporterController.size()); i < count; ++i) {
    const Vector3 spot = gatheringPoint->position() + Vector3{transporterSpacing * static_cast<float>(i), 0.0f, 0.0f};
    auto* transporter = AddCrewMember(transporterTemplate, *kitchenGroup, spot, i).GetComponent<TransporterController>();
    assert(transporter && "the worker template carries a TransporterController");
    transporterController.push_back(transporter);
    transporter->Initialize(*this);
  }
  // The start goes to the whole crew, not just to the newcomers.
  if (managerController->hasManager) StartWorking();
}

void KitchenController::StartWorking() {
  for (TransporterController* transporter : transporterController) transporter->StartWorking();
  gameManager->tutorial->FloorStarted(*this);
}

// The sum is not clamped, so a caller that takes cash must keep the amount within the stock.
void KitchenController::SetCash(double amount) {
  kitchenData->cash += amount;
  ShowStock();
  gameManager->tutorial->FloorStockChanged();
}

void KitchenController::ShowStock() {
  GameUtilities::String::ToText(*cashText, GameUtilities::Currencies::Convert(kitchenData->cash));
}
