// The barrier's start, which for now shows the first tutorial hint, and its refresh.
#include "game/growth/BarrierController.h"

#include "engine/GameObject.h"
#include "game/production/GameManager.h"
#include "game/shell/Tracking.h"

namespace {
constexpr int firstStep = 1;
}

void BarrierController::Initialize() {
  Refresh();
  const bool open = !GameManager::Instance().IsDoneTutorial(firstStep);
  if (tutorial_1) tutorial_1->SetActive(open);
  if (open && Tracking::instance) Tracking::instance->Tutorial_Start("Step1");
}

void BarrierController::Refresh() {}
