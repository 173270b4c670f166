// The barrier's start, which for now shows the first tutorial hint, and its refresh.
#include "game/growth/BarrierController.h"

#include "game/production/StationTutorial.h"

namespace {
constexpr int firstStep = 1;
}

void BarrierController::Initialize() {
  Refresh();
  StationTutorial::ShowWhile(firstStep, *tutorial_1, StationTutorial::IsOpen(firstStep));
}

void BarrierController::Refresh() {}
