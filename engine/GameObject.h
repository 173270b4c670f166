// A node of the scene tree: its name, activity, place among its siblings, local transform and components.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/WorldTransform.h"

class Scene;

class GameObject {
 public:
  std::string name;
  Vector3 localPosition;
  Vector3 localScale{1.0f, 1.0f, 1.0f};
  float localRotation = 0.0f;  // degrees, counter-clockwise about z

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *owner; }

  // --- Activity. An object is active in the hierarchy when it and all its ancestors are active.
  bool activeSelf() const { return selfActive; }
  bool activeInHierarchy() const { return hierarchyActive; }
  // Sends OnEnable / OnDisable, in hierarchy order, to the components below whose activity changes;
  // components that become inactive lose their routines (reactivating does not restart them).
  void SetActive(bool active);

  // --- Hierarchy. Children are ordered; the order is the drawing and update order.
  GameObject* parent() const { return parentObject; }
  size_t childCount() const { return children.size(); }
  GameObject& GetChild(size_t index) const {
    assert(index < children.size());
    return *children[index];
  }
  // Makes this the last child of `newParent` (nullptr: the last root of the scene). With
  // `worldPositionStays` the local values change so that the world position, rotation and scale stay.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  size_t GetSiblingIndex() const;
  // Moves to child position `index` among its siblings (clamped to the last position).
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The descendant at a path of child names ("Panel/Buy"), active or not; nullptr when absent. A step
  // "Name[n]" is the n-th child called Name (0-based, in child order); a plain "Name" is the first.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject& ancestor) const;  // true for itself, too
  // The path from its root that Scene::Find resolves back to this object, with "[n]" on a step
  // only where an earlier sibling has the same name ("World/KitchenContent/KitchenFloor[2]/Tap").
  std::string Path() const;

  // --- World transform: the parent chain applied to the local values (scale, then rotation, then
  // position, from the object upwards).
  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;     // degrees about z
  // One step of a move in the world: `step` is given the world position and returns where the object
  // goes, or nothing to leave it; true when it moved. The same as position() then SetPosition, with
  // one walk up the parents for both, for a move made every frame.
  template <class Step>
  bool StepInWorld(Step&& step) {
    const WorldTransform up = ParentWorld();
    const std::optional<Vector3> to = step(up.Child(localPosition, localRotation, localScale).position);
    if (!to) return false;
    SetPositionUnder(up, *to);
    return true;
  }

  // --- Components. AddComponent constructs T from `args`, attaches it and sends Awake (and OnEnable
  // when active) before returning.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // The first component of class T (or derived from it) on this object.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components)
      if (T* found = ComponentAs<T>(*component)) return found;
    return nullptr;
  }
  // The first T on this object or a descendant, in hierarchy order, among objects active in the hierarchy.
  template <class T>
  T* GetComponentInChildren() const {
    if (!hierarchyActive) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children)
      if (T* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  size_t componentCount() const { return components.size(); }
  Component& GetComponentAt(size_t index) const {
    assert(index < components.size());
    return *components[index];
  }

  // True between Scene::Destroy and the end of the frame.
  bool destroyRequested() const { return destroyPending; }

 private:
  friend class Scene;
  GameObject(Scene& scene, std::string objectName);

  void Attach(std::unique_ptr<Component> component);
  // The parent's world transform (the identity for a root), and SetPosition under it.
  WorldTransform ParentWorld() const;
  void SetPositionUnder(const WorldTransform& up, Vector3 world);
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  // The object at `path` (steps as in Find) whose first step is one of `level` (a child list, or the
  // scene's roots); nullptr when absent or when the path is empty.
  static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& level, std::string_view path);
  // Recomputes activity below and including this object and sends what changed.
  void RefreshActivity();
  // True when a component here or below answers `has` with true: Component::CatchesPoints, say, or
  // Component::inFrameLists (a place in the scene's Start or Update list, whose order moving the
  // subtree can change).
  bool Holds(bool (Component::*has)() const) const;
  // Appends this object's subtree in hierarchy order.
  void CollectSubtree(std::vector<GameObject*>& out);

  Scene* owner;
  GameObject* parentObject = nullptr;
  std::vector<std::unique_ptr<GameObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool selfActive = true;
  bool hierarchyActive = true;
  bool destroyPending = false;
  bool keptAcrossLoads = false;
};
