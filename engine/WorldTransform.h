// An object's transform in the world: its parent chain applied to its local values (scale, then
// rotation, then position, from the object upwards). Worked out from the root down, one step a level;
// the steps are inline, as every world position and every drawn rectangle takes one per level.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/Vector.h"

// `v` turned by `degrees` counter-clockwise about z.
inline Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

struct WorldTransform {
  Vector3 position;
  float rotation = 0.0f;  // degrees about z
  Vector3 scale{1.0f, 1.0f, 1.0f};

  // The transform of a child with these local values under an object with this transform (a root's
  // is the child of the default, the identity).
  WorldTransform Child(Vector3 localPosition, float localRotation, Vector3 localScale) const {
    return {position + RotateZ(Scale(scale, localPosition), rotation), rotation + localRotation, Scale(scale, localScale)};
  }
};
