// An object's transform in the world: its parent chain applied to its local values (scale, then
// rotation, then position, from the object upwards). Worked out from the root down, one step a level.
#pragma once

#include "engine/Vector.h"

struct WorldTransform {
  Vector3 position;
  float rotation = 0.0f;  // degrees about z
  Vector3 scale{1.0f, 1.0f, 1.0f};

  // The transform of a child with these local values under an object with this transform (a root's
  // is the child of the default, the identity).
  WorldTransform Child(Vector3 localPosition, float localRotation, Vector3 localScale) const;
};

// `v` turned by `degrees` counter-clockwise about z.
Vector3 RotateZ(Vector3 v, float degrees);
