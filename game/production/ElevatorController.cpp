// The elevator: trips down the floors that loads their stock, up to the top stop, and the stock
// waiting there for the waiters.
#include "game/production/ElevatorController.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Constant.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"
#include "game/production/TutorialGuide.h"

void ElevatorController::Initialize() {
  assert(elevatorData && kitchenController && "the hub gives the elevator its record and floors first");
  InitializeStation(elevatorData->level);
  ShowStock();
  FillProduct(0.0f);
  gameManager->tutorial->ElevatorReady();
}

float ElevatorController::TripDistance() const {
  const auto floors = static_cast<float>(std::max<size_t>(1, kitchenController->size()));
  return Constant::kitchenDistance * floors;
}

void ElevatorController::ComputeProperties() {
  elevatorProperties = GameProcess::Instance().GetElevatorProperties(TripDistance(), elevatorData->level);
}

StationNumbers ElevatorController::Rows(const ElevatorProperties& properties) {
  using Form = StationNumber::Form;
  return {{Form::MoneyPerSecond, properties.transportation},
          {Form::Money, properties.load},
          {Form::MoneyPerSecond, properties.loadingSpeed},
          {Form::Speed, properties.movementSpeed}};
}

StationNumbers ElevatorController::NumbersAt(int32_t atLevel) const {
  return Rows(GameProcess::Instance().GetElevatorProperties(TripDistance(), atLevel));
}

void ElevatorController::StartTransport() {
  if (kitchenController->empty() || transporting) return;
  transporting = true;
  StartCoroutine(Transporting());
  gameManager->tutorial->ElevatorStarted();
}

void ElevatorController::SetCash(double amount) {
  elevatorData->cash += amount;
  ShowStock();
  if (amount > 0) gameManager->tutorial->ElevatorStockGrew();
}

void ElevatorController::Process(int32_t value) {
  processCount = std::max(0, processCount + value);
  productFX->SetActive(processCount > 0);
}

void ElevatorController::FillProduct(float value) {
  float height = value * productFillHeight;
  if (height > 0.0f) height = std::clamp(height, productFillMinHeight, productFillHeight);
  productFill->sizeDelta.y = height;
}

void ElevatorController::RefreshTransportData() {
  totalCashTransport = 0;
  FillProduct(0.0f);
  GameUtilities::String::ToText(*cabinText, "0");
}

double ElevatorController::Capacity() const { return elevatorProperties.load * boostController->loadExpansionBoost; }

double ElevatorController::Fitting(double stock) const {
  return stock + totalCashTransport > Capacity() ? Capacity() - totalCashTransport : stock;
}

Routine ElevatorController::Transfer(float duration) {
  float timer = 0.0f;
  progress->SetActive(true);
  while (timer < duration) {
    processFill->SetFillAmount(timer / duration);
    timer += Time::deltaTime();
    co_await NextFrame{};
  }
  progress->SetActive(false);
}

Routine ElevatorController::Transporting() {
  // Boosts are read at every step, so a skill that starts or ends during a trip counts from the
  // next step on; the capacity is computed afresh at each use for the same reason.
  const BoostController& boost = *boostController;
  RefreshTransportData();
  float movementSpeed = elevatorProperties.movementSpeed * boost.movementSpeedBoost;

  // The floor list is the hub's own, so a floor unlocked during the descent is visited too.
  for (size_t i = 0; i < kitchenController->size(); ++i) {
    KitchenController& floor = *(*kitchenController)[i];
    // The cabin stops at the floor's exact height; the shaft is vertical, so x and z stay. Each step
    // looks up both world positions once: each look walks the object's parents.
    while (targetCabin->StepInWorld([&](Vector3 cabin) -> std::optional<Vector3> {
      const float stopHeight = floor.gameObject().position().y;
      if (cabin.y == stopHeight) return std::nullopt;
      return MoveTowards(cabin, {cabin.x, stopHeight, cabin.z}, Time::deltaTime() * movementSpeed);
    }))
      co_await NextFrame{};

    const double cashBeforeTransfer = floor.kitchenData->cash;
    if (cashBeforeTransfer == 0) continue;
    co_await Transfer(
        static_cast<float>(Fitting(cashBeforeTransfer) / (elevatorProperties.loadingSpeed * boost.loadingSpeedBoost)));

    // Workers may have dropped more during the wait; only what is there now is taken.
    const double cashAfterTransfer = floor.kitchenData->cash;
    floor.SetCash(-Fitting(cashAfterTransfer));
    totalCashTransport = std::min(cashAfterTransfer + totalCashTransport, Capacity());
    FillProduct(static_cast<float>(totalCashTransport / Capacity()));
    GameUtilities::String::ToText(*cabinText, GameUtilities::Currencies::Convert(totalCashTransport));
    if (totalCashTransport == Capacity()) break;
  }

  movementSpeed = elevatorProperties.movementSpeed * boost.movementSpeedBoost;
  while (targetCabin->StepInWorld([&](Vector3 cabin) -> std::optional<Vector3> {
    const Vector3 point = cabinPoint->position();
    if (cabin == point) return std::nullopt;
    return MoveTowards(cabin, point, Time::deltaTime() * movementSpeed);
  }))
    co_await NextFrame{};

  if (totalCashTransport > 0) {
    co_await Transfer(
        static_cast<float>(totalCashTransport / (elevatorProperties.loadingSpeed * boost.loadingSpeedBoost)));
    SetCash(totalCashTransport);
    RefreshTransportData();
  }

  if (managerController->hasManager)
    StartCoroutine(Transporting());
  else
    transporting = false;
}

void ElevatorController::ShowStock() {
  GameUtilities::String::ToText(*cashText, GameUtilities::Currencies::Convert(elevatorData->cash));
}
