// Composing world transforms one level at a time.
#include "engine/WorldTransform.h"

#include <cmath>
#include <numbers>

Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

WorldTransform WorldTransform::Child(Vector3 localPosition, float localRotation, Vector3 localScale) const {
  return {position + RotateZ(Scale(scale, localPosition), rotation), rotation + localRotation, Scale(scale, localScale)};
}
