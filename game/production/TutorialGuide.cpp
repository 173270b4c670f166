// The tutorial's rules: which report shows which hint and finishes which step.
#include "game/production/TutorialGuide.h"

#include <string>

#include "engine/GameObject.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/RestaurantController.h"
#include "game/shell/Tracking.h"

namespace {
std::string StepName(int32_t step) { return "Step" + std::to_string(step); }
}  // namespace

bool TutorialGuide::IsOpen(int32_t step) const { return !gameManager->IsDoneTutorial(step); }

// Does not check whether the step is open; callers do. Each call reports a start, so a hint shown
// again is reported again.
void TutorialGuide::ShowHint(int32_t step, GameObject& hint) {
  hint.SetActive(true);
  if (Tracking::instance) Tracking::instance->Tutorial_Start(StepName(step));
}

void TutorialGuide::ShowWhile(int32_t step, GameObject& hint, bool show) {
  if (show)
    ShowHint(step, hint);
  else
    hint.SetActive(false);
}

void TutorialGuide::Finish(int32_t step, GameObject& hint) {
  // Records the step through the hub, where IsOpen reads it back, so later reports no longer match
  // this step.
  gameManager->TutorialDone(step);
  hint.SetActive(false);
  if (Tracking::instance) Tracking::instance->Tutorial_Done(StepName(step));
}

void TutorialGuide::BarrierReady(GameObject& hint) { ShowWhile(1, hint, IsOpen(1)); }

void TutorialGuide::FloorReady(KitchenController& floor) {
  ShowWhile(2, *floor.tutorial_2, IsOpen(2));
  // Step 5 waits for step 4: with steps 1 to 3 done, a new floor keeps this hint hidden.
  ShowWhile(5, *floor.tutorial_5, IsOpen(5) && !IsOpen(4));
}

void TutorialGuide::ElevatorReady() {
  ElevatorController& elevator = *gameManager->elevator;
  ShowWhile(3, *elevator.tutorial_3, IsOpen(3) && !IsOpen(2));
  ShowWhile(4, *elevator.tutorial_4, IsOpen(4) && !IsOpen(3));
}

void TutorialGuide::FloorBought(GameObject& hint) {
  if (IsOpen(1)) Finish(1, hint);
}

void TutorialGuide::FloorStarted(KitchenController& floor) {
  if (IsOpen(2)) Finish(2, *floor.tutorial_2);
}

void TutorialGuide::FloorStockChanged() {
  // Runs at every stock report, so the hint returns and its start is reported again until step 3
  // is finished.
  if (IsOpen(3)) ShowHint(3, *gameManager->elevator->tutorial_3);
}

void TutorialGuide::ElevatorStarted() {
  // Starting the elevator while step 2 is still open leaves step 3 unfinished; a later start has
  // to finish it.
  if (IsOpen(3) && !IsOpen(2)) Finish(3, *gameManager->elevator->tutorial_3);
}

void TutorialGuide::ElevatorStockGrew() {
  if (IsOpen(4)) ShowHint(4, *gameManager->elevator->tutorial_4);
}

void TutorialGuide::RestaurantStarted() {
  if (IsOpen(4)) Finish(4, *gameManager->restaurant->tutorial_4);
}

void TutorialGuide::Delivered() {
  // The empty test guards front(), as the hint belongs to the first floor in the list.
  if (IsOpen(5) && !gameManager->kitchenController.empty()) ShowHint(5, *gameManager->kitchenController.front()->tutorial_5);
}

void TutorialGuide::ManagerPanelOpened(const StationController& station) {
  // This location test is what the static_cast below relies on: a station reporting Kitchen must
  // be a KitchenController.
  if (station.location() != Location::Kitchen || !IsOpen(5) || IsOpen(4)) return;
  Finish(5, *static_cast<const KitchenController&>(station).tutorial_5);
}

void TutorialGuide::ManagerPanelStarted(GameObject& hint, GameObject& videoHire) {
  // Set directly rather than through ShowHint, so no start is reported here. The hint needs step 6
  // open and the video button needs it done, so they never show together; while steps 5 and 6 are
  // both open, neither shows.
  hint.SetActive(!IsOpen(5) && IsOpen(6));
  videoHire.SetActive(!IsOpen(6));
}

void TutorialGuide::ManagerPanelShown(const StationController& station, GameObject& hint) {
  // For the elevator or the restaurant the hint keeps whatever state it had.
  if (station.location() != Location::Kitchen) return;
  ShowWhile(6, hint, !IsOpen(5) && IsOpen(6));
}

void TutorialGuide::CashHirePressed(GameObject& hint, GameObject& videoHire) {
  // Once step 6 is finished, further presses stop here, so it is reported as done only once.
  if (IsOpen(5) || !IsOpen(6)) return;
  Finish(6, hint);
  videoHire.SetActive(true);
}
