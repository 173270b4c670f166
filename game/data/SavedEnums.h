// The enumerations of the saved state. They are stored by their numbers, so the values are fixed.
#pragma once

#include <cstdint>

enum class Location : int32_t { Kitchen = 0, Elevator = 1, Restaurant = 2 };

enum class ManagerSkill : int32_t {
  UpgradeCost = 0,
  WalkingSpeed = 1,
  CookingSpeed = 2,
  LoadingSpeed = 3,
  MovementSpeed = 4,
  LoadExpansion = 5,
};

enum class ManagerState : int32_t { Ready = 0, Boosting = 1, Cooldown = 2 };

enum class Experience : int32_t { Junior = 0, Senior = 1, Expert = 2, Master = 3 };

enum class BarrierState : int32_t { Locked = 0, Process = 1, Unlocked = 2 };
