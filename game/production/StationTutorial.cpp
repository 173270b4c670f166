// The tutorial steps as the stations meet them: whether a step is open, showing its hint, finishing it.
#include "game/production/StationTutorial.h"

#include <string>

#include "engine/GameObject.h"
#include "game/production/GameManager.h"
#include "game/shell/Tracking.h"

namespace StationTutorial {
namespace {
std::string StepName(int32_t step) { return "Step" + std::to_string(step); }
}  // namespace

bool IsOpen(int32_t step) { return !GameManager::Instance().IsDoneTutorial(step); }

void Start(int32_t step, GameObject& hint) {
  hint.SetActive(true);
  if (Tracking::instance) Tracking::instance->Tutorial_Start(StepName(step));
}

void ShowWhile(int32_t step, GameObject& hint, bool show) {
  if (show)
    Start(step, hint);
  else
    hint.SetActive(false);
}

void Finish(int32_t step, GameObject& hint) {
  GameManager::Instance().TutorialDone(step);
  hint.SetActive(false);
  if (Tracking::instance) Tracking::instance->Tutorial_Done(StepName(step));
}
}  // namespace StationTutorial
