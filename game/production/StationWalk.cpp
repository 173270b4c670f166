// The walking step shared by kitchen workers and waiters.
#include "game/production/StationWalk.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

Routine WalkTo(GameObject& walker, Vector3 target, float speed) {
  while (!(walker.localPosition == target)) {
    walker.localPosition = MoveTowards(walker.localPosition, target, Time::deltaTime() * speed);
    co_await NextFrame{};
  }
}
