// Small float vectors for positions, scales and rectangle sizes, with the platform's tolerant equality.
#pragma once

#include <cmath>

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
// Component-wise product, for applying a scale.
inline Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float SqrMagnitude(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Distance(Vector3 a, Vector3 b) { return std::sqrt(SqrMagnitude(a - b)); }

// Two positions count as the same point when their squared distance is below this.
inline constexpr float kSamePointSqrDistance = 9.99999944e-11f;
inline bool operator==(Vector3 a, Vector3 b) { return SqrMagnitude(a - b) < kSamePointSqrDistance; }

// MoveTowards for a caller that has `delta` = target - current and its squared length already.
inline Vector3 MoveTowardsBy(Vector3 current, Vector3 target, Vector3 delta, float sqrDistance, float maxDistance) {
  if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) return target;
  const float distance = std::sqrt(sqrDistance);
  return {current.x + delta.x / distance * maxDistance, current.y + delta.y / distance * maxDistance,
          current.z + delta.z / distance * maxDistance};
}

// Moves `current` straight toward `target` by at most `maxDistance`, never past it.
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const Vector3 delta = target - current;
  return MoveTowardsBy(current, target, delta, SqrMagnitude(delta), maxDistance);
}
