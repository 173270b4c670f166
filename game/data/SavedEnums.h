// The enumerations of the saved state. They are stored by their numbers, so the values are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

// Fixes the number of each enumerator in the saved state and pairs it with a name through the
// StoredEnum specialisations. NameOf picks the specialisation by type and uses the value as an
// index, so each names array must follow the numbers without gaps. A new enumerator therefore
// needs its name at the same position.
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

// The name of each stored number of an enumeration (the index is the number), for messages.
template <class E>
struct StoredEnum;

template <>
struct StoredEnum<Location> {
  static constexpr const char* type = "Location";
  static constexpr const char* names[] = {"Kitchen", "Elevator", "Restaurant"};
};
template <>
struct StoredEnum<ManagerSkill> {
  static constexpr const char* type = "ManagerSkill";
  static constexpr const char* names[] = {"UpgradeCost",  "WalkingSpeed",  "CookingSpeed",
                                          "LoadingSpeed", "MovementSpeed", "LoadExpansion"};
};
template <>
struct StoredEnum<ManagerState> {
  static constexpr const char* type = "ManagerState";
  static constexpr const char* names[] = {"Ready", "Boosting", "Cooldown"};
};
template <>
struct StoredEnum<Experience> {
  static constexpr const char* type = "Experience";
  static constexpr const char* names[] = {"Junior", "Senior", "Expert", "Master"};
};
template <>
struct StoredEnum<BarrierState> {
  static constexpr const char* type = "BarrierState";
  static constexpr const char* names[] = {"Locked", "Process", "Unlocked"};
};

// An enumeration without a StoredEnum specialisation does not compile here, as the primary
// template is only declared.
template <class E>
constexpr const char* NameOf(E value) {
  // The index is not checked, so a number from a save must be known to have a name first.
  // ManagerSkill::CookingSpeed is 2 and gives names[2], "CookingSpeed".
  return StoredEnum<E>::names[static_cast<size_t>(value)];
}
