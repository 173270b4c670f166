// A scene: owns its object tree (roots in order), its routines and its templates, and finds
// components for the one-per-scene accessors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

class Scene {
 public:
  // Builds a copy of a template under `parent` (nullptr: as a root) and returns its top object.
  using Template = std::function<GameObject&(Scene&, GameObject* parent)>;

  explicit Scene(std::string sceneName = "");
  // Tears the scene down as Clear() does.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return sceneName; }

  // The scene the host is running (set before the host builds it); asserts when there is none.
  static Scene& Active();

  // A new active object, last child of `parent` (nullptr: last root).
  GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);
  // Destroys the object and its subtree at the end of the frame: first OnDisable (where OnEnable was
  // sent), then OnDestroy, each in hierarchy order; their routines end. Until then it stays in place.
  void Destroy(GameObject& object);

  size_t rootCount() const { return roots.size(); }
  GameObject& GetRoot(size_t index) const;
  // The object at a path of names from a root ("Canvas/Panel/Buy"), active or not; nullptr when absent.
  // "Name[n]" picks the n-th of several siblings called Name, as in GameObject::Find.
  GameObject* Find(std::string_view path) const;

  // The first T in hierarchy order on an object active in the hierarchy and not being destroyed.
  template <class T>
  T* FindObjectOfType() const {
    return static_cast<T*>(FindFirst([](Component& c) {
      if constexpr (std::is_same_v<T, Component>)
        return true;
      else
        return dynamic_cast<T*>(&c) != nullptr;
    }));
  }

  void RegisterTemplate(std::string templateName, Template build);
  bool HasTemplate(std::string_view templateName) const;
  // Runs the named template's builder; asserts when the name is not registered.
  GameObject& Instantiate(std::string_view templateName, GameObject* parent = nullptr);

  // Marks a root object to move, with its components and routines, into the next scene the host loads.
  void KeepAcrossLoads(GameObject& root);

  RoutineRunner& routines() { return runner; }

  // Changes whenever an object is created, asked to be destroyed or destroyed, moves in the tree or
  // among its siblings, or gets a component (not when it is shown or hidden). Never the same for two
  // scenes, so a cache keyed on it (resolved paths, the hit-test's candidates) is stale exactly when
  // it differs.
  uint64_t structureVersion() const { return structure; }
  // The same, counting only the changes that move, add or remove a component that catches points
  // (Component::CatchesPoints): a floating label coming and going leaves it as it is.
  uint64_t catchersVersion() const { return catchers; }

  // Sends OnDisable and OnDestroy to everything (hierarchy order) and removes every object now.
  void Clear();

 private:
  friend class GameObject;
  friend class Host;

  Component* FindFirst(const std::function<bool(Component&)>& match) const;

  // Frame steps, run by the host in this order.
  void StartPending();
  void UpdateAll();
  void FlushDestroyed();

  // Called by every change that can add, remove or reorder entries of the frame lists: new components,
  // activity, parents, sibling order, destroys, adoption. (A new object has no components yet.)
  void MarkTreeChanged() { treeChanged = true; }
  // The same, for a move of `object` in the tree or among its siblings (see structureVersion; the
  // frame lists only when its subtree holds a component they list), and of catchersVersion when
  // `object`'s subtree holds a component that catches points.
  void MarkStructureChanged(const GameObject& object);
  // Only the versions, for a change that leaves the frame lists as they are.
  void NewStructure(bool catchersMoved);
  // Rebuilds the frame lists after a tree change.
  void RefreshFrameLists();

  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  // Tears down the given objects with their subtrees: OnDisable for all, then OnDestroy for all; frees them.
  void DestroyNow(const std::vector<GameObject*>& tops);
  // Moves the kept roots of `previous` into this scene, ahead of its own roots.
  void AdoptKept(Scene& previous);
  static void SetActive(Scene* scene);

  std::string sceneName;
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<GameObject*> pendingDestroy;
  std::map<std::string, Template, std::less<>> templates;
  // What the Start and Update steps walk, in hierarchy order, taken from the components on objects
  // active in the hierarchy when the step begins (disabled ones included: enabling is checked at each
  // call, so one enabled by an earlier Update of the same frame still gets its call). Kept between
  // frames and rebuilt only after a tree change, so a frame with none walks no tree.
  std::vector<Component*> toStart;   // not started yet
  std::vector<Component*> toUpdate;  // not known to inherit the default Update
  bool treeChanged = true;
  uint64_t structure = 0;
  uint64_t catchers = 0;
  RoutineRunner runner;  // declared last: routine frames go before the objects they point into
};
