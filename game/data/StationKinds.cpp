// The table of station kinds.
#include "game/data/StationKinds.h"

#include <algorithm>

#include "game/data/Database.h"

namespace {
using enum ManagerSkill;
// The rows below hold only spans over these arrays, so the arrays must outlive the table, which
// their namespace scope ensures.
constexpr ManagerSkill kitchenSkills[] = {UpgradeCost, WalkingSpeed, CookingSpeed};
constexpr ManagerSkill elevatorSkills[] = {UpgradeCost, LoadingSpeed, MovementSpeed, LoadExpansion};
constexpr ManagerSkill restaurantSkills[] = {UpgradeCost, WalkingSpeed, LoadingSpeed, LoadExpansion};

// The kitchen must stay first, because StationKindOf falls back to kinds[0]. Its null
// baseUpgradePrice is what makes PricedByFloor true. The tuning lambdas spell out their return
// type so that they give a reference into the configuration and not a copy.
constexpr StationKind kinds[] = {
    {.location = Location::Kitchen,
     .name = NameOf(Location::Kitchen),
     .key = "kitchen",
     .panelName = "KitchenPopup",
     .recruitmentKey = "kitchenRecruitment",
     .recruitment = &Restaurant::kitchenRecruitment,
     .allowedSkills = kitchenSkills,
     .tuning = [](const Configuration& c) -> const Configuration::StationTuning& { return c.kitchen; },
     .baseUpgradePrice = nullptr},
    {.location = Location::Elevator,
     .name = NameOf(Location::Elevator),
     .key = "elevator",
     .panelName = "ElevatorPopup",
     .recruitmentKey = "elevatorRecruitment",
     .recruitment = &Restaurant::elevatorRecruitment,
     .allowedSkills = elevatorSkills,
     .tuning = [](const Configuration& c) -> const Configuration::StationTuning& { return c.elevator; },
     .baseUpgradePrice = [](const Configuration& c) { return c.elevator.baseUpgradePrice; }},
    {.location = Location::Restaurant,
     .name = NameOf(Location::Restaurant),
     .key = "restaurant",
     .panelName = "RestaurantPopup",
     .recruitmentKey = "restaurantRecruitment",
     .recruitment = &Restaurant::restaurantRecruitment,
     .allowedSkills = restaurantSkills,
     .tuning = [](const Configuration& c) -> const Configuration::StationTuning& { return c.restaurant; },
     .baseUpgradePrice = [](const Configuration& c) { return c.restaurant.baseUpgradePrice; }},
};
}  // namespace

// The span views the static table, so callers may keep it and pointers to its rows.
std::span<const StationKind> StationKinds() { return kinds; }

const StationKind* FindStationKind(Location location) {
  // Searched rather than indexed by number, so a damaged value finds no row instead of reading
  // past the table.
  const auto found = std::find_if(std::begin(kinds), std::end(kinds),
                                  [location](const StationKind& kind) { return kind.location == location; });
  return found == std::end(kinds) ? nullptr : found;
}

const StationKind* FindStationKind(std::string_view key) {
  // The parameter is a string_view, so this compares the characters, not the pointers.
  const auto found =
      std::find_if(std::begin(kinds), std::end(kinds), [key](const StationKind& kind) { return kind.key == key; });
  return found == std::end(kinds) ? nullptr : found;
}

std::string StationKeys(std::string_view lastJoin) {
  std::string keys;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    // lastJoin must bring its own spaces, such as " or ". With three kinds, i = 1 adds ", " and i
    // = 2 adds lastJoin.
    if (i > 0) keys += i + 1 == std::size(kinds) ? lastJoin : std::string_view(", ");
    keys += kinds[i].key;
  }
  return keys;
}

const StationKind& StationKindOf(Location location) {
  const StationKind* kind = FindStationKind(location);
  // Falling back to a row lets this return a reference, so callers need no null check.
  return kind ? *kind : kinds[0];
}
