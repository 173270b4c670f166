// The table of skills allowed per station.
#include "game/data/AllowedSkills.h"

#include <algorithm>

namespace {
using enum ManagerSkill;
constexpr ManagerSkill kitchenSkills[] = {UpgradeCost, WalkingSpeed, CookingSpeed};
constexpr ManagerSkill elevatorSkills[] = {UpgradeCost, LoadingSpeed, MovementSpeed, LoadExpansion};
constexpr ManagerSkill restaurantSkills[] = {UpgradeCost, WalkingSpeed, LoadingSpeed, LoadExpansion};
constexpr ManagerSkill allSkills[] = {UpgradeCost, WalkingSpeed, CookingSpeed, LoadingSpeed, MovementSpeed, LoadExpansion};
}  // namespace

// The spans refer to the constant tables above, so they stay valid for the whole run and callers
// may keep them.
std::span<const ManagerSkill> AllowedSkills(Location location) {
  switch (location) {
    case Location::Kitchen: return kitchenSkills;
    case Location::Elevator: return elevatorSkills;
    case Location::Restaurant: return restaurantSkills;
  }
  // Reached only by a value outside the three stations, for instance one cast from a number.
  return allSkills;
}

// A linear search is enough for tables this short.
bool IsSkillAllowedAt(ManagerSkill skill, Location location) {
  const auto allowed = AllowedSkills(location);
  return std::find(allowed.begin(), allowed.end(), skill) != allowed.end();
}
