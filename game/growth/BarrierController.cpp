// The barrier's start, which for now shows the first tutorial hint, and its refresh.
#include "game/growth/BarrierController.h"

#include "game/production/TutorialGuide.h"

void BarrierController::Initialize() {
  Refresh();
  tutorial->BarrierReady(*tutorial_1);
}

void BarrierController::Refresh() {}
