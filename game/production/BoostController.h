// A station's holder of its manager's active skill: the multipliers and the price reduction the
// station reads at every step. Neutral (Refresh) except while a skill runs.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class BoostController : public Component {
 public:
  // Zero until Refresh has run: every station refreshes in its Initialize before it reads a value.
  int32_t upgradeCostReduced = 0;  // percent off the station's upgrade prices
  float walkingSpeedBoost = 0.0f;
  float cookingSpeedBoost = 0.0f;
  float loadingSpeedBoost = 0.0f;
  float loadExpansionBoost = 0.0f;
  float movementSpeedBoost = 0.0f;

  // Back to neutral: no reduction, every multiplier 1.
  void Refresh();
};
