// Cash rewards sized from the idle rate at the moment of payment.
#include "game/rewards/RewardCash.h"

#include <algorithm>
#include <cmath>

#include "engine/Number.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/RewardKinds.h"

// Sizes a reward as the larger of its fixed amount and its minutes of idle income; Now supplies
// the rate from the loaded state, or 0 without one.
double RewardCash::Of(const RewardData& reward, double idlePerSecond) {
  const double fixed = reward.rewardAmount;
  if (!RewardKinds::Of(reward.rewardType).growsWithIncome || !reward.cashMinutes) return fixed;
  const double rate = std::isfinite(idlePerSecond) ? std::max(idlePerSecond, 0.0) : 0.0;
  // 10 minutes at 2.5 per second give 1500: a fixed 1000 pays 1500, a fixed 2000 stays 2000.
  return std::max(fixed, Number::RoundHalfEven(*reward.cashMinutes * 60.0 * rate));
}

double RewardCash::Now(const RewardData& reward) {
  const Database* state = DataManager::Instance().database.get();
  return Of(reward, state ? state->Current().idleCash : 0.0);
}
