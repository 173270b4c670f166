// The scene tree node: activity propagation, sibling order, the world transform and attaching components.
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "engine/Scene.h"
#include "engine/WorldTransform.h"

namespace {
// A zero divisor gives 0, not infinity or NaN, so an axis that a parent has scaled flat yields a
// local value of 0 there: 6 by 2 is 3, 6 by 0 is 0.
float Divide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

// Recurses to the root, where the null parent gives the identity, then applies each local
// transform on the way back down. Nothing is cached, so each call costs one step per ancestor.
WorldTransform WorldOf(const GameObject* object) {
  if (!object) return {};
  return WorldOf(object->parent()).Child(object->localPosition, object->localRotation, object->localScale);
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), owner(&scene) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference outlives the move below: the component stays at its heap address while ownership
  // passes to the list.
  Component& added = *component;
  added.owner = this;
  components.push_back(std::move(component));
  owner->MarkTreeChanged();
  owner->NewStructure(added.CatchesPoints());
  // By now the component has its owner and its place in the list, so Awake can reach this object
  // and its other components. SyncEnabled comes after it.
  added.Send(&Component::Awake, "Awake");
  added.SyncEnabled();
}

void GameObject::SetActive(bool active) {
  if (active == selfActive) return;
  selfActive = active;
  RefreshActivity();
}

// Each parent goes in ahead of its children, an order RefreshActivity depends on.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (const auto& child : children) child->CollectSubtree(out);
}

// Works in two passes: the first settles every flag in the subtree, the second sends callbacks, so
// no callback sees activity half propagated.
void GameObject::RefreshActivity() {
  std::vector<GameObject*> subtree;
  CollectSubtree(subtree);
  std::vector<GameObject*> changed;
  bool listed = false;
  for (GameObject* object : subtree) {
    // The parent's flag is already up to date here because parents come first in the list.
    // Children visited before their parent would copy its old state.
    const bool active = object->selfActive && (!object->parentObject || object->parentObject->hierarchyActive);
    if (active == object->hierarchyActive) continue;
    object->hierarchyActive = active;
    changed.push_back(object);
    for (const auto& component : object->components) listed = listed || component->inFrameLists();
  }
  // Showing or hiding only started components without an Update of their own (a progress bar's
  // images) leaves the scene's frame lists as they are.
  if (listed) owner->MarkTreeChanged();
  // Callbacks may toggle objects again; each step looks at the state as it is by then.
  for (GameObject* object : changed) {
    // Goes by index and rereads the size each time, since a callback may add a component here and
    // the growing vector would invalidate iterators.
    for (size_t i = 0; i < object->components.size(); ++i) {
      Component& component = *object->components[i];
      component.SyncEnabled();
      if (!object->hierarchyActive) component.StopAllCoroutines();
    }
  }
}

// The list that owns this object. It follows parentObject, so the same call names a different list
// once SetParent has changed the parent.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parentObject ? parentObject->children : owner->roots;
}

// Activity is not checked, so inactive branches count too.
bool GameObject::Holds(bool (Component::*has)() const) const {
  for (const auto& component : components)
    if (((*component).*has)()) return true;
  for (const auto& child : children)
    if (child->Holds(has)) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // A parent inside this object's own subtree would make a cycle of ownership; IsChildOf also
  // rules out the object itself.
  assert(!newParent || (&newParent->scene() == owner && !newParent->IsChildOf(*this)));
  // Must be read before parentObject changes, as it is computed through the old parents.
  const WorldTransform world = WorldOf(this);
  auto& from = Siblings();
  const auto it = std::find_if(from.begin(), from.end(), [&](const auto& sibling) { return sibling.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parentObject = newParent;
  Siblings().push_back(std::move(self));
  owner->MarkStructureChanged(*this);
  if (worldPositionStays) {
    const WorldTransform up = WorldOf(newParent);
    // World rotation 90 under a parent at 30 becomes local 60, and world scale 6 under scale 2
    // becomes 3. SetPosition then works against the new parent, already in place.
    localRotation = world.rotation - up.rotation;
    localScale = {Divide(world.scale.x, up.scale.x), Divide(world.scale.y, up.scale.y), Divide(world.scale.z, up.scale.z)};
    SetPosition(world.position);
  }
  RefreshActivity();
}

size_t GameObject::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  const auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) { return sibling.get() == this; });
  return static_cast<size_t>(it - siblings.begin());
}

// The siblings in between shift by one and keep their order: in A B C D, moving A to 2 gives B C A
// D, and moving D to 1 gives A D B C.
void GameObject::SetSiblingIndex(size_t index) {
  auto& siblings = Siblings();
  const size_t from = GetSiblingIndex();
  const size_t to = std::min(index, siblings.size() - 1);
  const auto at = siblings.begin();
  if (from < to)
    std::rotate(at + from, at + from + 1, at + to + 1);
  else if (to < from)
    std::rotate(at + to, at + from, at + from + 1);
  if (from != to) owner->MarkStructureChanged(*this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size() - 1); }

namespace {
// One step of a path: a name and which of the siblings of that name (0 for a plain name). A step
// whose brackets do not hold a plain decimal number is a name as written.
struct PathStep {
  std::string_view name;
  size_t index = 0;
};

// "Floor[2]" gives the name "Floor" and index 2. "Floor[]", "Floor[2x]" and a number too large for
// size_t stay whole as names. The name is a view into the caller's path.
PathStep ParseStep(std::string_view step) {
  const size_t open = step.rfind('[');
  if (open == std::string_view::npos || step.size() < open + 3 || step.back() != ']') return {step};
  const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
  size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size()) return {step};
  return {step.substr(0, open), index};
}
}  // namespace

// Takes one step per level and never backtracks: for "Panel/Buy", if the first Panel has no Buy,
// the result is nullptr even when a second Panel has one.
GameObject* GameObject::FindIn(const std::vector<std::unique_ptr<GameObject>>& level, std::string_view path) {
  const std::vector<std::unique_ptr<GameObject>>* list = &level;
  GameObject* at = nullptr;
  do {
    const size_t slash = path.find('/');
    const PathStep step = ParseStep(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    at = nullptr;
    size_t seen = 0;
    for (const auto& object : *list)
      if (object->name == step.name && seen++ == step.index) {
        at = object.get();
        break;
      }
    if (at) list = &at->children;
  } while (at && !path.empty());
  return at;
}

GameObject* GameObject::Find(std::string_view path) const { return path.empty() ? nullptr : FindIn(children, path); }

// Counts earlier siblings of the same name, the same count FindIn makes, so the third "Floor"
// gives "Floor[2]". Renaming or reordering siblings can make a stored path stale.
std::string GameObject::Path() const {
  size_t sameNameBefore = 0;
  for (const auto& sibling : Siblings()) {
    if (sibling.get() == this) break;
    if (sibling->name == name) ++sameNameBefore;
  }
  std::string step = sameNameBefore ? name + "[" + std::to_string(sameNameBefore) + "]" : name;
  return parentObject ? parentObject->Path() + "/" + step : step;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* at = this; at; at = at->parentObject)
    if (at == &ancestor) return true;
  return false;
}

Vector3 GameObject::position() const { return WorldOf(this).position; }

float GameObject::rotation() const { return WorldOf(this).rotation; }

void GameObject::SetPosition(Vector3 world) { SetPositionUnder(ParentWorld(), world); }

WorldTransform GameObject::ParentWorld() const { return WorldOf(parentObject); }

// Undoes the parent's transform in reverse: position, then rotation, then scale. With the parent
// at (10, 0), turned 90 degrees and scaled by 2, world (10, 4) is offset (0, 4), turned back to
// (4, 0), and halved to local (2, 0).
void GameObject::SetPositionUnder(const WorldTransform& up, Vector3 world) {
  if (!parentObject) {
    localPosition = world;
    return;
  }
  const Vector3 offset = RotateZ(world - up.position, -up.rotation);
  localPosition = {Divide(offset.x, up.scale.x), Divide(offset.y, up.scale.y), Divide(offset.z, up.scale.z)};
}
