// Which skills a manager may have at each kind of station (the station kinds' table holds the lists), as
// the manager roll and the configuration check ask.
#pragma once

#include <span>

#include "game/data/SavedEnums.h"

// The skills allowed at `location`, in table order; every skill for a location that is no station.
std::span<const ManagerSkill> AllowedSkills(Location location);
bool IsSkillAllowedAt(ManagerSkill skill, Location location);
