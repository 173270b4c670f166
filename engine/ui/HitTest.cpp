// The walk from the top of the draw order to the first button or blocking image under a point.
#include "engine/ui/HitTest.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace {
// Searches `object`'s subtree, children last-first before the object itself (they are drawn over
// it); true when the walk ends here.
bool Visit(GameObject& object, Vector2 point, Hit& hit) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return false;
  const auto* view = object.GetComponent<ScrollView>();
  const bool clipped = view && view->enabled() && !DrawnRect(object).Contains(point);
  for (size_t i = object.childCount(); !clipped && i-- > 0;)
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

namespace {
const CanvasRect canvas{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};

bool Covers(const CanvasRect& rect, const CanvasRect& area) {
  return rect.x <= area.x && rect.y <= area.y && rect.x + rect.width >= area.x + area.width &&
         rect.y + rect.height >= area.y + area.height;
}

// As Visit, for what a scroll at `point` (anywhere, without one) moves.
bool VisitForScroll(GameObject& object, std::optional<Vector2> point, ScrollHit& hit) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return false;
  auto* view = object.GetComponent<ScrollView>();
  const bool inside = !point || DrawnRect(object).Contains(*point);
  const bool clipped = view && view->enabled() && !inside;
  for (size_t i = object.childCount(); !clipped && i-- > 0;)
    if (VisitForScroll(object.GetChild(i), point, hit)) return true;
  if (view && view->enabled() && inside) {
    hit.view = view;
    return true;
  }
  const auto* image = object.GetComponent<Image>();
  if (image && image->enabled() && image->blocksInput && Covers(DrawnRect(object), canvas)) {
    hit.blocked = true;
    return true;
  }
  return false;
}
}  // namespace

ScrollHit ScrollHitTest(const Scene& scene, std::optional<Vector2> point) {
  ScrollHit hit;
  for (size_t i = scene.rootCount(); i-- > 0;)
    if (VisitForScroll(scene.GetRoot(i), point, hit)) break;
  return hit;
}
