// The economy's formulas over the whole range of a tuning; see TuningCheck.h.
#include "game/economy/TuningCheck.h"

#include <cmath>
#include <cstdint>

#include "engine/Number.h"
#include "game/data/StationKinds.h"
#include "game/economy/GameProcess.h"

namespace {

using Number::ToText;

// Floors count from 0 in the rules but from 1 in messages, so floor 0 reads "on floor 1".
std::string FloorText(int32_t floor) { return " on floor " + ToText(floor + 1); }

// A count of things a station moves or handles per second: finite and at least 1 after rounding.
bool Usable(double amount) { return std::isfinite(amount) && amount >= 1; }

// Runs the real GameProcess formulas on a private instance, so the check cannot drift from what
// the game computes. The first failure is kept, which makes the order of the checks the order of
// reporting.
class Check {
 public:
  explicit Check(const Configuration& configuration) : c(configuration) { rules.configuration = &c; }

  std::string FirstBroken() {
    // The floor's own price goes first because the kitchen's upgrade series is multiplied by it:
    // an infinite floor price would otherwise be blamed on the upgrade factor.
    for (int32_t floor = 0; floor < c.kitchen.maxFloor && failure.empty(); ++floor) {
      Require(std::isfinite(rules.GetFloorPrice(floor)),
              "kitchen.unlockPriceFactor makes the price of floor " + ToText(floor + 1) + " too large to represent");
      for (const StationKind& kind : StationKinds())
        if (kind.PricedByFloor()) Prices(kind, floor);
      Kitchen(floor);
    }
    // The floor argument is ignored for these stations, so one pass with 0 covers them.
    for (const StationKind& kind : StationKinds())
      if (!kind.PricedByFloor()) Prices(kind, 0);
    // Load is a power of a fixed factor and cabin speed is linear in the level, so the two ends
    // bound the levels between.
    for (const int32_t level : {1, c.elevator.maxLevel}) Elevator(level);
    for (const int32_t level : {1, c.restaurant.maxLevel}) Restaurant(level);
    return failure;
  }

 private:
  // The message is built by the caller even when the rule holds; later failures are dropped.
  void Require(bool holds, const std::string& message) {
    if (failure.empty() && !holds) failure = message;
  }

  // Prices grow with the level, so a finite sum over every level means every single price is
  // finite; only when it is not is the first level that overflows looked for, to name it.
  void Prices(const StationKind& kind, int32_t floor) {
    const Location location = kind.location;
    const std::string station = kind.key;
    const int32_t top = rules.GetMaxLevel(location);
    // Buying top - 1 levels from level 1 reaches top, so a maximum of 1 leaves nothing to price.
    if (!failure.empty() || top <= 1 || std::isfinite(rules.GetUpgradePrice(1, top - 1, 0, location, floor))) return;
    int32_t low = 1, high = top - 1;  // the price from `high` overflows, or only the sum does
    // Halves the range down to the first overflowing level. With top 5 and overflow from level 3:
    // middle 2 is finite, so low becomes 3; middle 3 is not, so high becomes 3 and is reported.
    while (low < high) {
      const int32_t middle = low + (high - low) / 2;
      if (std::isfinite(rules.GetUpgradePrice(middle, 1, 0, location, floor))) low = middle + 1;
      else high = middle;
    }
    failure = station + ".upgradePriceFactor makes the upgrade prices from level " + ToText(high) +
              (kind.PricedByFloor() ? FloorText(floor) : "") + " too large to represent (" + station +
              ".maxLevel " + ToText(top) + ")";
  }

  void Kitchen(int32_t floor) {
    for (const int32_t level : {1, c.kitchen.maxLevel}) {
      // Distance affects only the throughput, which is not checked here, and a multiplier of 1
      // leaves the load unscaled.
      const KitchenProperties p = rules.GetKitchenProperties(1, floor, level, 1);
      const std::string at = " at level " + ToText(level) + FloorText(floor);
      Require(Usable(p.transporterCapacity),
              "kitchen.transporterCapacityFactor gives a worker's load of " + ToText(p.transporterCapacity) + at +
                  "; it must be at least 1 and finite");
      // A load of 10 over a cooking time of 25 gives 0.4, which rounds to 0, and the wait of load
      // / speed would be infinite.
      Require(Usable(p.workingSpeed), "kitchen.baseCookingTime gives a cooking speed of " + ToText(p.workingSpeed) + at +
                                          "; it must be at least 1 and finite");
    }
  }

  void Elevator(int32_t level) {
    const ElevatorProperties p = rules.GetElevatorProperties(1, level);
    const std::string at = " at level " + ToText(level);
    Require(Usable(p.load), "elevator.loadFactor gives a load of " + ToText(p.load) + at + "; it must be at least 1 and finite");
    Require(Usable(p.loadingSpeed), "elevator.baseLoadingTime gives a loading speed of " + ToText(p.loadingSpeed) + at +
                                        "; it must be at least 1 and finite");
    // The speed is already rounded to two decimals, so 0.004 arrives as 0, and the ride time
    // divides by it.
    Require(std::isfinite(p.movementSpeed) && p.movementSpeed > 0,
            "elevator.baseMovementSpeed gives a movement speed of " + ToText(p.movementSpeed) + at +
                "; it must be greater than 0 and finite");
  }

  void Restaurant(int32_t level) {
    const RestaurantProperties p = rules.GetRestaurantProperties(1, level);
    const std::string at = " at level " + ToText(level);
    // The load factor is a plain fraction here: 50 percent of a base price of 1 is 0.5, which
    // rounds to 0 and is refused.
    Require(Usable(p.loadPerWaiter), "restaurant.loadFactor gives a waiter's load of " + ToText(p.loadPerWaiter) + at +
                                         "; it must be at least 1 and finite");
    Require(Usable(p.loadingSpeed), "restaurant.baseLoadingTime gives a loading speed of " + ToText(p.loadingSpeed) + at +
                                        "; it must be at least 1 and finite");
  }

  // Not a copy: the caller's configuration must outlive the check, and rules points at the same
  // object.
  const Configuration& c;
  GameProcess rules;
  std::string failure;
};

}  // namespace

std::string TuningCheck::FirstBroken(const Configuration& configuration) { return Check(configuration).FirstBroken(); }
