// The economy table, from the game's own rules (GameProcess) and the stations' distances in the scene.
#include "app/EconomyTable.h"

#include <charconv>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Number.h"
#include "game/data/Configuration.h"
#include "game/data/Constant.h"
#include "game/data/StationKinds.h"
#include "game/economy/GameProcess.h"
#include "scenes/Layout.h"

namespace {

// A single-precision number as its own shortest text (widened to double it would show binary noise).
std::string FloatText(float value) {
  // to_chars without a precision writes the fewest digits that read back as the same float, so
  // 0.1f gives "0.1" and not 0.10000000149011612. If the text did not fit the buffer, the widened
  // value is written instead.
  char text[32];
  const auto [end, fault] = std::to_chars(text, text + sizeof text, value);
  return fault == std::errc() ? std::string(text, end) : Number::ToText(static_cast<double>(value));
}

struct Columns {
  const char* header = nullptr;  // the station's own columns; none for a kind that has none here
  std::function<std::string(int32_t level)> row;
};

// The numbers each kind of station works with.
Columns StationColumns(const GameProcess& rules, Location station) {
  const auto d = [](double value) { return Number::ToText(value); };
  if (station == Location::Kitchen) {
    const float distance = Distance(Layout::kitchenGatheringPoint, Layout::kitchenExploitedPoint);
    return {"workers,worker capacity,cooking speed,walking speed,throughput", [&rules, distance, d](int32_t level) {
              const KitchenProperties p = rules.GetKitchenProperties(distance, 0, level, 1.0f);
              return std::to_string(p.transporter) + "," + d(p.transporterCapacity) + "," + d(p.workingSpeed) + "," +
                     FloatText(p.walkingSpeed) + "," + d(p.totalExtraction);
            }};
  }
  if (station == Location::Elevator) {
    return {"load,loading speed,cabin speed,throughput", [&rules, d](int32_t level) {
              const ElevatorProperties p = rules.GetElevatorProperties(Constant::kitchenDistance, level);
              return d(p.load) + "," + d(p.loadingSpeed) + "," + FloatText(p.movementSpeed) + "," + d(p.transportation);
            }};
  }
  if (station == Location::Restaurant) {
    const float distance = Distance(Layout::restaurantGatheringPoint, Layout::restaurantExploitedPoint);
    return {"waiters,waiter capacity,loading speed,walking speed,throughput", [&rules, distance, d](int32_t level) {
              const RestaurantProperties p = rules.GetRestaurantProperties(distance, level);
              return std::to_string(p.waiter) + "," + d(p.loadPerWaiter) + "," + d(p.loadingSpeed) + "," +
                     FloatText(p.walkingSpeed) + "," + d(p.transportation);
            }};
  }
  return {};  // a kind not given columns here: its prices and diamonds only
}

}  // namespace

int PrintEconomyTable(const Configuration& configuration, std::string_view station, std::ostream& out, std::ostream& errors) {
  const StationKind* kind = FindStationKind(station);
  if (!kind) {
    errors << "tallorder: there is no station \"" << station << "\" (" << StationKeys(", ") << ")\n";
    return 1;
  }
  GameProcess rules;
  rules.configuration = &configuration;
  const Location location = kind->location;
  const Columns columns = StationColumns(rules, location);
  // The upgrade price and the diamonds are those of the step from this level to the next; the top
  // level has no next one.
  out << "level,";
  if (columns.header) out << columns.header << ",";
  out << "upgrade price,bonus diamonds\n";
  const int32_t top = rules.GetMaxLevel(location);
  for (int32_t level = 1; level <= top; ++level) {
    out << level << ",";
    if (columns.row) out << columns.row(level) << ",";
    if (level < top)
      out << Number::ToText(rules.GetUpgradePrice(level, 1, 0, location, 0)) << "," << rules.GetDiamondBonus(level + 1, level, location);
    else
      out << ",";
    out << "\n";
  }
  out << "\nfloor,cash price\n";
  for (int32_t floor = 0; floor < configuration.kitchen.maxFloor; ++floor)
    out << floor + 1 << "," << Number::ToText(rules.GetFloorPrice(floor)) << "\n";
  return 0;
}
