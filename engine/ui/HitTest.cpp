// The walk from the top of the draw order to the first button or blocking image under a point.
#include "engine/ui/HitTest.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {
// Searches `object`'s subtree, children last-first before the object itself (they are drawn over
// it); true when the walk ends here.
bool Visit(GameObject& object, Vector2 point, Hit& hit) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return false;
  for (size_t i = object.childCount(); i-- > 0;)
    if (Visit(object.GetChild(i), point, hit)) return true;
  auto* button = object.GetComponent<Button>();
  auto* image = object.GetComponent<Image>();
  const bool catches = (button && button->enabled()) || (image && image->enabled() && image->blocksInput);
  if (!catches || !DrawnRect(object).Contains(point)) return false;
  if (button && button->enabled())
    hit.button = button;
  else
    hit.blocker = &object;
  return true;
}
}  // namespace

Hit HitTest(const Scene& scene, Vector2 point) {
  Hit hit;
  for (size_t i = scene.rootCount(); i-- > 0;)
    if (Visit(scene.GetRoot(i), point, hit)) break;
  return hit;
}
