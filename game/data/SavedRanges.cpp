// The range of each saved value, and the repair to its nearest value inside it.
#include "game/data/SavedRanges.h"

#include <algorithm>
#include <cmath>

#include "engine/Number.h"
#include "game/data/Configuration.h"
#include "game/data/Database.h"
#include "game/data/StationKinds.h"

namespace {

// Corrects values in place and collects a line for each one it changes. A value already in range
// leaves no line, so empty lines mean that nothing was repaired.
class Repairs {
 public:
  void Clamp(int32_t& value, int32_t low, int32_t high, const std::string& path) {
    // std::clamp requires low <= high. Should a maximum level be tuned to 0, the range 1..0
    // becomes 1..1 and the level ends as 1.
    const int32_t repaired = std::clamp(value, low, std::max(low, high));
    if (repaired != value) Note(path, Number::ToText(value), Number::ToText(repaired));
    value = repaired;
  }
  // An amount: never negative, never infinite or NaN.
  void Amount(double& value, const std::string& path) {
    if (std::isfinite(value) && value >= 0) return;
    Note(path, Number::ToText(value), "0");
    value = 0;
  }
  void Note(const std::string& path, const std::string& was, const std::string& now) {
    lines.push_back(path + " was " + was + ", now " + now);
  }
  std::vector<std::string> lines;
};

// As the upper bound of an int32_t it never takes effect, so a Clamp up to it only raises values
// below the low end.
constexpr int32_t unbounded = INT32_MAX;

// The strongest boost item the shop sells, the only way to come by one; unbounded when no shop
// table was loaded with the tuning.
int32_t LargestBoost(const Configuration& configuration) {
  const auto& offers = configuration.shop.boostProduct;
  // Without this, max_element would return end() for an empty list, which must not be
  // dereferenced.
  if (offers.empty()) return unbounded;
  return std::max_element(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.value < b.value; })->value;
}

}  // namespace

// The order within a restaurant matters: surplus floors are cut first, then the remaining floors
// are repaired, and only then are managers checked against the floor count. The entries of the
// lists are dereferenced unchecked, so none may be null.
std::vector<std::string> SavedRanges::Repair(Database& database, const Configuration& configuration) {
  Repairs r;
  const int32_t largestBoost = LargestBoost(configuration);
  r.Amount(database.cash, "cash");
  r.Clamp(database.diamond, 0, unbounded, "diamond");
  for (size_t i = 0; i < database.item.size(); ++i) {
    Item& item = *database.item[i];
    const std::string path = "item[" + std::to_string(i) + "].";
    r.Clamp(item.duration, 0, unbounded, path + "duration");
    r.Clamp(item.effective, 0, largestBoost, path + "effective");
    r.Clamp(item.itemCount, 0, unbounded, path + "itemCount");
  }
  r.Clamp(database.freeCashData.watchAds, 0, unbounded, "freeCashData.watchAds");

  for (size_t n = 0; n < database.restaurant.size(); ++n) {
    Restaurant& place = *database.restaurant[n];
    const std::string at = "restaurant[" + std::to_string(n) + "].";
    r.Amount(place.idleCash, at + "idleCash");
    r.Clamp(place.boost.boostRemaining, 0, unbounded, at + "boost.boostRemaining");
    for (size_t i = 0; i < place.boost.boosts.size(); ++i) {
      Boost& boost = *place.boost.boosts[i];
      const std::string path = at + "boost.boosts[" + std::to_string(i) + "].";
      r.Clamp(boost.duration, 0, unbounded, path + "duration");
      r.Clamp(boost.effective, 0, largestBoost, path + "effective");
      r.Clamp(boost.remaining, 0, unbounded, path + "remaining");
    }
    // Held to at least 1, so that a tuning of 0 or less cannot empty the kitchen below.
    const int32_t maxFloor = std::max(configuration.kitchen.maxFloor, 1);
    // Floors are dropped from the end: with a maximum of 10, a save of 12 loses indices 10 and 11.
    // This makes one line for the whole cut, and the dropped floors are not repaired one by one.
    if (place.kitchen.size() > static_cast<size_t>(maxFloor)) {
      r.Note(at + "kitchen", std::to_string(place.kitchen.size()) + " floors", std::to_string(maxFloor) + " floors");
      place.kitchen.resize(static_cast<size_t>(maxFloor));
    }
    for (size_t i = 0; i < place.kitchen.size(); ++i) {
      KitchenData& floor = *place.kitchen[i];
      const std::string path = at + "kitchen[" + std::to_string(i) + "].";
      r.Clamp(floor.level, 1, configuration.kitchen.maxLevel, path + "level");
      // Equal bounds pin the number to the floor's index: a floor stored as 7 at index 3 becomes
      // 3.
      r.Clamp(floor.floor, static_cast<int32_t>(i), static_cast<int32_t>(i), path + "floor");
      r.Amount(floor.cash, path + "cash");
    }
    r.Clamp(place.elevator.level, 1, configuration.elevator.maxLevel, at + "elevator.level");
    r.Amount(place.elevator.cash, at + "elevator.cash");
    r.Clamp(place.restaurant.level, 1, configuration.restaurant.maxLevel, at + "restaurant.level");
    r.Clamp(place.barrier.unlockRemaining, 0, unbounded, at + "barrier.unlockRemaining");
    // maxFloor itself is allowed, one more than the highest floor index.
    r.Clamp(place.barrier.nextBarrierFloor, 0, maxFloor, at + "barrier.nextBarrierFloor");
    // Counted after the cut, so managers of dropped floors are caught below.
    const int32_t floors = static_cast<int32_t>(place.kitchen.size());
    for (size_t i = 0; i < place.profile.size(); ++i) {
      ManagerProfile& profile = *place.profile[i];
      const std::string path = at + "profile[" + std::to_string(i) + "].";
      r.Amount(profile.price, path + "price");
      r.Clamp(profile.remainingTime, 0, unbounded, path + "remainingTime");
      // A manager with a valid floor is done here, whatever the location. A repair that applies to
      // every manager has to stand above this line.
      if (profile.kitchenFloor >= 0 && profile.kitchenFloor < floors) continue;
      // A manager of a kitchen floor that is not there has no station to work at: back to the pool.
      if (profile.assign && profile.location == Location::Kitchen) {
        r.Note(path + "assign", "true", "false");
        profile.assign = false;
      }
      // With no floors at all the upper bound is 0 rather than -1.
      r.Clamp(profile.kitchenFloor, 0, std::max(floors - 1, 0), path + "kitchenFloor");
    }
    // The counter is reached through the row's member pointer, so a kind added to the table is
    // repaired without a change here.
    for (const StationKind& kind : StationKinds())
      r.Clamp(place.*kind.recruitment, 0, unbounded, at + kind.recruitmentKey);
  }
  // A member of a local is not moved by a plain return, so the move avoids copying the list.
  return std::move(r.lines);
}
