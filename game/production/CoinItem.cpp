// A coin's flight along its path and its payment on arrival.
#include "game/production/CoinItem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/production/GameManager.h"
#include "game/production/ObjectPool.h"
#include "game/shell/SoundManager.h"

namespace {
// Spherical interpolation of two positions as vectors from the origin: the direction turns by the
// fraction `t` of the angle between them and the length moves linearly. Parallel or zero vectors
// fall back to a straight line.
Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float fromLength = std::sqrt(SqrMagnitude(from));
  const float toLength = std::sqrt(SqrMagnitude(to));
  if (fromLength == 0.0f || toLength == 0.0f) return from + (to - from) * t;
  const Vector3 a = from * (1.0f / fromLength);
  const Vector3 b = to * (1.0f / toLength);
  const float cosine = std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float sine = std::sin(angle);
  if (sine < 1e-6f) return from + (to - from) * t;
  const float length = fromLength + (toLength - fromLength) * t;
  const Vector3 direction = a * (std::sin((1.0f - t) * angle) / sine) + b * (std::sin(t * angle) / sine);
  return direction * length;
}

constexpr float arrivalDistance = 0.1f;
}  // namespace

void CoinItem::Init(std::vector<Vector3> coinPath, double share) {
  path = std::move(coinPath);
  cash = share;
  movement = true;
}

void CoinItem::Update() {
  if (!movement || path.empty()) return;
  if (nodeIndex >= static_cast<int32_t>(path.size())) nodeIndex = static_cast<int32_t>(path.size()) - 1;
  const Vector3 target = path[nodeIndex];
  gameObject().SetPosition(Slerp(gameObject().position(), target, Time::deltaTime() * movementSpeed));
  if (Distance(gameObject().position(), target) < arrivalDistance) {
    ++nodeIndex;
    if (nodeIndex >= static_cast<int32_t>(path.size())) Arrive();
  }
}

void CoinItem::Arrive() {
  if (!movement) return;
  const double share = cash;
  movement = false;
  GameManager::Instance().SetCash(share);
  SoundManager::Instance().Play("Cash");
  ObjectPool::Despawn(gameObject());
}

void CoinItem::OnDisable() {
  cash = 0;
  nodeIndex = 0;
  movement = false;
}
