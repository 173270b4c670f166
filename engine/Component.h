// The base of everything the host calls on an object: the lifecycle calls and the object's routines.
//
// Lifecycle, as the host sends it:
//   Awake        inside GameObject::AddComponent, before it returns (so before the caller sets any
//                public field: what Awake needs goes through the constructor, the rest into Start)
//   OnEnable     right after Awake when the object is active in the hierarchy and the component
//                enabled, and later whenever that becomes true again
//   Start        once, at the beginning of the first frame in which the component is active and
//                enabled, before its first Update
//   Update       every frame while active and enabled (a class that does not override it costs the
//                frame loop nothing after its first frame: see below)
//   OnDisable    when it stops being active and enabled, and before OnDestroy if it was
//   OnApplicationPause(true/false), OnApplicationQuit   to every component of the scene
//   OnDestroy    when its object is destroyed (at the end of the frame) or its scene is torn down
// An exception escaping any of these is logged as an error naming the object and the call; the
// frame goes on.
#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Routine.h"

class GameObject;
class Scene;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner; }
  Scene& scene() const;

  bool enabled() const { return enabledFlag; }
  // Sends OnEnable or OnDisable when this changes whether the component is active and enabled.
  // A disabled component keeps its routines; only deactivating or destroying the object ends them.
  void SetEnabled(bool enable);
  bool isActiveAndEnabled() const;

  // True for the kinds a point on the canvas can meet (buttons, images, scroll views): the scene
  // counts a change to where they stand (Scene::catchersVersion), and no other.
  virtual bool CatchesPoints() const { return false; }

  // Runs the routine up to its first wait, then once per frame in the routine step. A component whose
  // object is inactive in the hierarchy cannot start one: the call logs an error and returns an empty
  // handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineRunner;

  // Private, so that no override can call it: when this body runs, no class on the way down from
  // Component overrides Update, and the scene stops sending it to this component.
  virtual void Update();

  // Calls one lifecycle function, logging what escapes it.
  void Send(void (Component::*call)(), std::string_view name);
  // Runs `body`, logging what escapes it as thrown by `call`.
  template <class F>
  void Guarded(std::string_view call, F&& body);
  // Logs that `call` threw, with the exception's text when it has one; called only while an exception
  // is being handled, the one it reports.
  [[gnu::noinline, gnu::cold]] void ReportThrow(std::string_view call) const;
  void SendApplicationPause(bool paused);
  // Sends OnEnable or OnDisable when isActiveAndEnabled() differs from what was last sent.
  void SyncEnabled();
  // Whether the scene's Start and Update lists hold this component while its object is active.
  bool inFrameLists() const { return !started || !updateInherited; }

  GameObject* owner = nullptr;
  bool enabledFlag = true;
  bool started = false;
  bool enableSent = false;  // OnEnable sent and no OnDisable since
  bool updateInherited = false;  // the default Update ran: the class does not override it
  // Its routines that have not ended, kept by the routine runners so that stopping the routines of a
  // component that has none costs nothing.
  mutable size_t runningRoutines = 0;
};

// `component` as a T, or nullptr when it is none. A final class has no derived ones, so for it the
// exact type tells, without a cast's walk up the class tree (lookups run on every object of a walk).
template <class T>
T* ComponentAs(Component& component) {
  if constexpr (std::is_final_v<T>)
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
  else
    return dynamic_cast<T*>(&component);
}
