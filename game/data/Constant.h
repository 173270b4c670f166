// Built-in names and distances that are not tuning data.
#pragma once

struct Constant {
  static constexpr const char* idle = "Idle";
  static constexpr const char* walking = "Walking";
  static constexpr const char* collect = "Collect";
  static constexpr const char* digging = "Digging";
  // Vertical travel of the elevator per kitchen floor.
  static constexpr float kitchenDistance = 2.0f;
};
