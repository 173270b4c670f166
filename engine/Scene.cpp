// The scene: object creation and deferred destruction, lookups, templates and the frame steps.
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

namespace {
Scene* activeScene = nullptr;
uint64_t lastStructure = 0;  // shared by every scene, so no two scenes' versions meet

// Calls `visit` with the components of every object active in the hierarchy, in hierarchy order.
template <class Visit>
void VisitLive(const GameObject& object, const Visit& visit) {
  // Stopping here skips the whole subtree, since nothing under an inactive object is active in the
  // hierarchy.
  if (!object.activeInHierarchy()) return;
  for (size_t i = 0; i < object.componentCount(); ++i) visit(object.GetComponentAt(i));
  for (size_t i = 0; i < object.childCount(); ++i) VisitLive(object.GetChild(i), visit);
}

// Asked right before each call, because an earlier Start or Update in the same step may have
// disabled this component after the list was built.
bool IsLive(const Component& component) { return component.enabled() && component.gameObject().activeInHierarchy(); }
}  // namespace

Scene::Scene(std::string name) : sceneName(std::move(name)), structure(++lastStructure), catchers(structure) {}

Scene::~Scene() {
  Clear();
  // Reset only after Clear, so OnDestroy handlers can still reach this scene through Active().
  if (activeScene == this) activeScene = nullptr;
}

Scene& Scene::Active() {
  assert(activeScene && "no scene is running");
  return *activeScene;
}

void Scene::SetActive(Scene* scene) { activeScene = scene; }

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
  assert(!parent || &parent->scene() == this);
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(objectName)));
  GameObject& created = *object;
  created.parentObject = parent;
  created.hierarchyActive = !parent || parent->activeInHierarchy();
  (parent ? parent->children : roots).push_back(std::move(object));
  NewStructure(false);  // a new path; the frame lists wait for its first component
  return created;
}

void Scene::Destroy(GameObject& object) {
  assert(&object.scene() == this);
  if (object.destroyPending) return;
  object.destroyPending = true;
  pendingDestroy.push_back(&object);
  NewStructure(object.Holds(&Component::CatchesPoints));  // the hit-test stops reaching it now
}

GameObject& Scene::GetRoot(size_t index) const {
  assert(index < roots.size());
  return *roots[index];
}

GameObject* Scene::Find(std::string_view path) const { return path.empty() ? nullptr : GameObject::FindIn(roots, path); }

Component* Scene::FindFirst(const std::function<bool(Component&)>& match) const {
  std::vector<const GameObject*> stack;
  // Pushed in reverse so that the first root is popped first. With roots A and B, and A holding a1
  // and a2, the visits go A, a1, a2, B.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject& object = *stack.back();
    stack.pop_back();
    // The children are not pushed either, so an object under one awaiting destruction is not
    // found, even if nobody asked to destroy it directly.
    if (!object.activeInHierarchy() || object.destroyRequested()) continue;
    for (size_t i = 0; i < object.componentCount(); ++i)
      if (match(object.GetComponentAt(i))) return &object.GetComponentAt(i);
    for (size_t i = object.childCount(); i-- > 0;) stack.push_back(&object.GetChild(i));
  }
  return nullptr;
}

void Scene::RegisterTemplate(std::string templateName, Template build) {
  // Registering a name again replaces its builder.
  templates.insert_or_assign(std::move(templateName), std::move(build));
}

bool Scene::HasTemplate(std::string_view templateName) const { return templates.contains(templateName); }

GameObject& Scene::Instantiate(std::string_view templateName, GameObject* parent) {
  const auto it = templates.find(templateName);
  assert(it != templates.end() && "no template of that name");
  return it->second(*this, parent);
}

void Scene::KeepAcrossLoads(GameObject& root) {
  // Only roots qualify, because AdoptKept looks for the mark on roots alone.
  assert(&root.scene() == this && !root.parent());
  root.keptAcrossLoads = true;
}

void Scene::MarkStructureChanged(const GameObject& object) {
  // A subtree none of whose components the lists hold (a pooled label moved under its anchor)
  // changes nothing they walk.
  if (object.Holds(&Component::inFrameLists)) MarkTreeChanged();
  NewStructure(object.Holds(&Component::CatchesPoints));
}

void Scene::NewStructure(bool catchersMoved) {
  structure = ++lastStructure;
  if (catchersMoved) catchers = structure;
}

void Scene::RefreshFrameLists() {
  if (!treeChanged) return;
  treeChanged = false;
  toStart.clear();
  toUpdate.clear();
  const auto sort = [this](Component& component) {
    // An unstarted component can go on both lists, so it may get its Start and first Update in the
    // same frame.
    if (!component.started) toStart.push_back(&component);
    if (!component.updateInherited) toUpdate.push_back(&component);
  };
  for (const auto& root : roots) VisitLive(*root, sort);
}

// Both steps walk their list by index: the calls they make only mark the tree changed, so the list
// stays as the step found it (objects made during the step wait for the next one), and destroys wait
// for the end of the frame, so every entry stays valid.
void Scene::StartPending() {
  RefreshFrameLists();
  for (size_t i = 0; i < toStart.size(); ++i) {
    Component& component = *toStart[i];
    if (component.started || !IsLive(component)) continue;
    // Set before the call, so Start is sent at most once however it ends.
    component.started = true;
    component.Send(&Component::Start, "Start");
  }
  // Disabled components stay listed and get their Start in a later frame once enabled, without a
  // rebuild.
  std::erase_if(toStart, [](const Component* component) { return component->started; });
}

void Scene::UpdateAll() {
  RefreshFrameLists();
  bool inheritedFound = false;
  // As Component::Send would for each, with one guard around the walk rather than one a component:
  // what escapes an Update is logged, and the walk goes on with the next component.
  size_t i = 0;
  const auto passed = [&] { inheritedFound = inheritedFound || toUpdate[i]->updateInherited; };
  while (i < toUpdate.size()) {
    try {
      for (; i < toUpdate.size(); ++i) {
        Component& component = *toUpdate[i];
        if (!component.started || !IsLive(component)) continue;
        component.Update();
        passed();
      }
    } catch (...) {
      toUpdate[i]->ReportThrow("Update");
      passed();
      ++i;
    }
  }
  if (inheritedFound) std::erase_if(toUpdate, [](const Component* component) { return component->updateInherited; });
}

void Scene::FlushDestroyed() {
  // OnDestroy may ask for more destroys; they are done in the same flush.
  while (!pendingDestroy.empty()) {
    std::vector<GameObject*> asked = std::move(pendingDestroy);
    // A moved-from vector has no guaranteed content, so it is emptied before handlers queue more.
    pendingDestroy.clear();
    // An object under another one being destroyed goes with it.
    std::erase_if(asked, [](const GameObject* object) {
      // If P and its child C were both asked for, only P stays: freeing P frees C, and a separate
      // entry for C would then dangle.
      for (const GameObject* up = object->parent(); up; up = up->parent())
        if (up->destroyRequested()) return true;
      return false;
    });
    DestroyNow(asked);
  }
}

void Scene::Clear() {
  pendingDestroy.clear();
  std::vector<GameObject*> all;
  for (const auto& root : roots) all.push_back(root.get());
  DestroyNow(all);
  pendingDestroy.clear();
}

void Scene::DestroyNow(const std::vector<GameObject*>& tops) {
  MarkTreeChanged();
  for (GameObject* top : tops) NewStructure(top->Holds(&Component::CatchesPoints));
  std::vector<GameObject*> going;
  for (GameObject* top : tops) top->CollectSubtree(going);
  for (GameObject* object : going) {
    object->destroyPending = true;
    object->hierarchyActive = false;
  }
  for (GameObject* object : going)
    for (size_t i = 0; i < object->components.size(); ++i) {
      object->components[i]->SyncEnabled();
      runner.StopAll(object->components[i].get());
    }
  for (GameObject* object : going)
    for (size_t i = 0; i < object->components.size(); ++i)
      object->components[i]->Send(&Component::OnDestroy, "OnDestroy");
  std::erase_if(pendingDestroy, [&](GameObject* asked) { return std::find(going.begin(), going.end(), asked) != going.end(); });
  for (GameObject* top : tops) std::erase_if(top->Siblings(), [&](const auto& sibling) { return sibling.get() == top; });
}

// Pause and quit go to the components found when the call begins; the frame lists may be mid-step.
void Scene::SendApplicationPause(bool paused) {
  std::vector<Component*> live;
  for (const auto& root : roots) VisitLive(*root, [&](Component& component) { live.push_back(&component); });
  for (Component* component : live) component->SendApplicationPause(paused);
}

void Scene::SendApplicationQuit() {
  std::vector<Component*> live;
  for (const auto& root : roots) VisitLive(*root, [&](Component& component) { live.push_back(&component); });
  for (Component* component : live) component->Send(&Component::OnApplicationQuit, "OnApplicationQuit");
}

void Scene::AdoptKept(Scene& previous) {
  std::vector<std::unique_ptr<GameObject>> kept;
  for (auto& root : previous.roots)
    if (root->keptAcrossLoads && !root->destroyPending) kept.push_back(std::move(root));
  std::erase(previous.roots, nullptr);
  for (auto& root : kept) {
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    for (GameObject* object : subtree) object->owner = this;
  }
  roots.insert(roots.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  MarkTreeChanged();
  NewStructure(true);
  previous.MarkTreeChanged();
  previous.NewStructure(true);
  runner.TakeFrom(previous.runner, [this](const Component* owner) { return &owner->scene() == this; });
}
