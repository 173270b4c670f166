// Aiming taps at buttons by path through the hit-test, and scrolling a button into view.
#include "engine/ui/TapTarget.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Space.h"

namespace {
const CanvasRect canvas{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};
}  // namespace

TapTarget AimTap(const Scene& scene, std::string_view path) {
  TapTarget target;
  GameObject* object = scene.Find(path);
  Button* button = object ? object->GetComponent<Button>() : nullptr;
  const CanvasRect drawn = object ? DrawnRect(*object) : CanvasRect{};
  target.point = drawn.Centre();
  if (!object)
    target.problem = "no object at that path";
  else if (!button)
    target.problem = "the object has no Button";
  else if (!object->activeInHierarchy())
    target.problem = "the object is inactive";
  else if (!button->enabled())
    target.problem = "the Button is disabled";
  else if (!button->interactable)
    target.problem = "the Button is not interactable";
  else if (drawn.Empty())
    target.problem = "its rectangle has no size";
  else if ((target.offCanvas = !canvas.Contains(target.point)))
    target.problem = "its centre (" + std::to_string(target.point.x) + ", " + std::to_string(target.point.y) +
                     ") is off the canvas";
  if (!target.problem.empty()) return target;
  const Hit hit = HitTest(scene, target.point);
  if (hit.button == button)
    target.button = button;
  else if (hit.button)
    target.problem = "covered by " + hit.button->gameObject().Path();
  else if (hit.blocker)
    target.problem = "covered by " + hit.blocker->Path();
  else
    target.problem = "the hit-test reaches nothing at its centre";
  return target;
}

bool ScrollIntoView(const Scene& scene, std::string_view path) {
  const GameObject* object = scene.Find(path);
  if (!object) return false;
  const GameObject* root = object;
  while (root->parent()) root = root->parent();
  auto* space = root->GetComponent<Space>();
  const Vector2 centre = DrawnRect(*object).Centre();
  if (!space) return true;
  if (canvas.Contains(centre)) {
    // On the canvas but under a bar of another root (a fixed strip over the scrolling world): a player
    // scrolls it out from under the bar.
    const Hit hit = HitTest(scene, centre);
    const GameObject* cover = hit.button ? &hit.button->gameObject() : hit.blocker;
    if (!cover || cover->IsChildOf(*root)) return true;
  }
  // Scrolling one unit down the stack moves everything pixelsPerUnit canvas units up.
  space->ScrollBy((centre.y - Space::canvasHeight / 2.0f) / space->pixelsPerUnit);
  return true;
}
