// Putting a station's skill holder back to neutral.
#include "game/production/BoostController.h"

void BoostController::Refresh() {
  upgradeCostReduced = 0;
  walkingSpeedBoost = 1.0f;
  cookingSpeedBoost = 1.0f;
  loadingSpeedBoost = 1.0f;
  loadExpansionBoost = 1.0f;
  movementSpeedBoost = 1.0f;
}
