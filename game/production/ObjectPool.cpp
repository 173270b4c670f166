// Taking objects out of their name's queue and putting them back.
#include "game/production/ObjectPool.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {
// Keeps inactive objects for reuse in one queue per template name, creating the queue on first
// use. Spawn takes from the front and Despawn adds to the back, with the object's name as the only
// link between them.
std::deque<GameObject*>& QueueOf(ObjectPool& pool, std::string_view name) {
  auto found = pool.pools.find(name);
  if (found == pool.pools.end()) found = pool.pools.emplace(std::string(name), std::deque<GameObject*>{}).first;
  return found->second;
}
}  // namespace

GameObject& ObjectPool::Spawn(std::string_view templateName, Vector3 position, float rotation) {
  std::deque<GameObject*>& queue = QueueOf(Instance(), templateName);
  GameObject* object = nullptr;
  if (queue.empty()) {
    object = &Scene::Active().Instantiate(templateName);
  } else {
    object = queue.front();
    queue.pop_front();
    object->SetActive(true);
  }
  object->SetPosition(position);
  const GameObject* parent = object->parent();
  // Turns the world rotation into a local one: 90 degrees under a parent at 30 gives 60.
  object->localRotation = rotation - (parent ? parent->rotation() : 0.0f);
  // Despawn finds the queue by this name, so an object must keep it while in use.
  object->name.assign(templateName);
  return *object;
}

void ObjectPool::Despawn(GameObject& object) {
  QueueOf(Instance(), object.name).push_back(&object);
  object.SetActive(false);
}

void ObjectPool::Prespawn(std::string_view templateName, int32_t count) {
  ObjectPool& pool = Instance();
  // An empty queue counts too, so after a first Spawn of the template this does nothing.
  if (pool.pools.contains(templateName)) return;
  std::deque<GameObject*>& queue = QueueOf(pool, templateName);
  for (int32_t i = 0; i < count; ++i) {
    GameObject& object = Scene::Active().Instantiate(templateName);
    object.name.assign(templateName);
    object.SetActive(false);
    queue.push_back(&object);
  }
}

size_t ObjectPool::Waiting(std::string_view templateName) const {
  const auto found = pools.find(templateName);
  return found == pools.end() ? 0 : found->second.size();
}
