// What a reward pays and shows at this moment. Cash stated in minutes of income (cashMinutes) pays
// that many minutes of the idle rate, the rate offline pay and the shop's instant cash use, rounded
// half to even, and never less than its fixed rewardAmount: while the idle rate is 0 (some station
// has no manager yet) the fixed amount is what it pays. Every other reward pays its rewardAmount.
#pragma once

#include "game/data/RewardTables.h"

namespace RewardCash {

// The cash `reward` pays at an idle rate of `idlePerSecond` (a rate below 0 or not finite counts as 0).
double Of(const RewardData& reward, double idlePerSecond);
// The cash it pays now, at the current restaurant's idle rate (the fixed amount when no game runs).
double Now(const RewardData& reward);

}  // namespace RewardCash
