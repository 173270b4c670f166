// Delivering a key to the scene's listeners.
#include "engine/ui/KeyListener.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
// Lists parents before their children and siblings in order. An inactive or dying object cuts off
// its whole subtree. Whether a listener is enabled is left to SendKey, which asks just before
// delivery.
void Collect(const GameObject& object, std::vector<KeyListener*>& out) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return;
  for (size_t i = 0; i < object.componentCount(); ++i)
    if (auto* listener = dynamic_cast<KeyListener*>(&object.GetComponentAt(i))) out.push_back(listener);
  for (size_t i = 0; i < object.childCount(); ++i) Collect(object.GetChild(i), out);
}
}  // namespace

void SendKey(const Scene& scene, Key key) {
  // Taken first: a listener may change the tree (open a panel, add a floor).
  std::vector<KeyListener*> listeners;
  for (size_t i = 0; i < scene.rootCount(); ++i) Collect(scene.GetRoot(i), listeners);
  for (KeyListener* listener : listeners) {
    // Asked again for each listener because an earlier one may have disabled it or requested its
    // destruction. The list holds raw pointers, so a listener must stay allocated until this loop
    // ends.
    if (!listener->isActiveAndEnabled() || listener->gameObject().destroyRequested()) continue;
    try {
      listener->OnKey(key);
    } catch (const std::exception& error) {
      Log::Error("'" + listener->gameObject().name + "' OnKey threw: " + error.what());
    } catch (...) {
      Log::Error("'" + listener->gameObject().name + "' OnKey threw");
    }
  }
}
