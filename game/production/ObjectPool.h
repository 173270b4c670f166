// Reuse of short-lived scene objects (floating cash labels, coins), kept per template name in
// first-in-first-out queues of inactive objects.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/Vector.h"
#include "game/core/Singleton.h"

class GameObject;

class ObjectPool : public Singleton<ObjectPool> {
 public:
  std::map<std::string, std::deque<GameObject*>, std::less<>> pools;

  // The oldest waiting copy of the template, activated, or a new copy when none waits; placed at
  // `position` (world) with `rotation` (degrees) and named after the template. New copies are roots:
  // the caller attaches them where they belong.
  static GameObject& Spawn(std::string_view templateName, Vector3 position, float rotation = 0.0f);
  // Deactivates the object and queues it under its name.
  static void Despawn(GameObject& object);
  // Warms a template's queue up with `count` inactive copies, unless it has a queue already.
  static void Prespawn(std::string_view templateName, int32_t count);

  // How many copies of the template wait in its queue.
  size_t Waiting(std::string_view templateName) const;
};
