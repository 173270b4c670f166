// Which skills a station kind's managers may have, read from the station kinds' table.
#include "game/data/AllowedSkills.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "game/data/StationKinds.h"

namespace {
// Every skill the enumeration names, in number order.
constexpr auto allSkills = [] {
  std::array<ManagerSkill, std::size(StoredEnum<ManagerSkill>::names)> all{};
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<ManagerSkill>(i);
  return all;
}();
}  // namespace

std::span<const ManagerSkill> AllowedSkills(Location location) {
  const StationKind* kind = FindStationKind(location);
  return kind ? kind->allowedSkills : std::span<const ManagerSkill>(allSkills);
}

// A linear search is enough for tables this short.
bool IsSkillAllowedAt(ManagerSkill skill, Location location) {
  const auto allowed = AllowedSkills(location);
  return std::find(allowed.begin(), allowed.end(), skill) != allowed.end();
}
