// Plays the economy's formulas over the whole range a tuning allows, so that a tuning the types and
// the simple rules let through cannot freeze a station or hand out a price that is not a number.
#pragma once

#include <string>

#include "game/data/Configuration.h"

namespace TuningCheck {

// The first broken promise as "<field> <rule>", or empty when the tuning holds them all:
// - every floor price up to kitchen.maxFloor and every upgrade price of every station (on every
//   floor for the kitchen), summed from level 1 to maxLevel, is a finite number;
// - at levels 1 and maxLevel (on every floor for the kitchen) each station's load and loading or
//   working speed round to at least 1 and stay finite, and the elevator's movement speed is above
//   0, so every wait of a station is a finite number of seconds.
[[nodiscard]] std::string FirstBroken(const Configuration& configuration);

}  // namespace TuningCheck
