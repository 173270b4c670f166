// Aiming taps at buttons through the hit-test, finding the cancel button on top, and scrolling a
// button into view.
#include "engine/ui/TapTarget.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitIndex.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Space.h"

namespace {
const CanvasRect canvas{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};

const GameObject& RootOf(const GameObject& object) {
  const GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return *root;
}

// `cover` is a bar of another root over the scrolling space `object` lies in: a fixed strip that
// scrolling moves the object out from under (a panel's dim covers the whole canvas and is no bar).
bool UnderABar(const GameObject& object, const GameObject& cover) {
  const GameObject& root = RootOf(object);
  const auto* space = root.GetComponent<Space>();
  if (!space || space->scrollMax <= space->scrollMin || cover.IsChildOf(root)) return false;
  const CanvasRect strip = DrawnRect(cover);
  return strip.width < canvas.width || strip.height < canvas.height;
}

// The innermost list around `object` whose viewport leaves `point` out; nullptr when every one shows it.
const ScrollView* ListHiding(const GameObject& object, Vector2 point) {
  for (const ScrollView* view = ScrollView::Around(object); view; view = ScrollView::Around(view->gameObject()))
    if (!view->Viewport().Contains(point)) return view;
  return nullptr;
}
}  // namespace

TapTarget AimTap(const Scene& scene, std::string_view path) {
  if (const GameObject* object = scene.Find(path)) return AimTap(scene, *object);
  TapTarget target;
  target.problem = "no object at that path";
  return target;
}

TapTarget AimTap(const Scene& scene, const GameObject& object) {
  TapTarget target;
  Button* button = object.GetComponent<Button>();
  const CanvasRect drawn = DrawnRect(object);
  target.point = drawn.Centre();
  if (!button)
    target.problem = "the object has no Button";
  else if (!object.activeInHierarchy())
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
  else if (const ScrollView* list = ListHiding(object, target.point); (target.offCanvas = list != nullptr))
    target.problem = "its centre is scrolled out of " + list->gameObject().Path();
  if (!target.problem.empty()) return target;
  const Hit hit = HitTest(scene, target.point);
  const GameObject* cover = hit.button ? &hit.button->gameObject() : hit.blocker;
  if (hit.button == button)
    target.button = button;
  else if (cover)
    target.problem = "covered by " + cover->Path();
  else
    target.problem = "the hit-test reaches nothing at its centre";
  // Under a bar, it is as good as off the canvas: a scroll brings it out.
  if (cover && hit.button != button && UnderABar(object, *cover)) target.offCanvas = true;
  return target;
}

Button* TopmostCancel(const Scene& scene) {
  const std::vector<HitCandidate>& candidates = HitCandidates(scene);
  for (size_t i = candidates.size(); i-- > 0;) {
    Button* button = candidates[i].button;
    if (button && candidates[i].object->activeInHierarchy() && button->cancel && button->interactable &&
        button->enabled())
      return button;
  }
  return nullptr;
}

bool ScrollIntoView(const Scene& scene, std::string_view path) {
  const GameObject* object = scene.Find(path);
  if (!object) return false;
  ScrollIntoView(*object);
  return true;
}

void ScrollIntoView(const GameObject& object) {
  // The lists around it first, the innermost first: each moves it within the next.
  for (ScrollView* view = ScrollView::Around(object); view; view = ScrollView::Around(view->gameObject()))
    view->Reveal(object);
  auto* space = RootOf(object).GetComponent<Space>();
  const Vector2 centre = DrawnRect(object).Centre();
  if (!space) return;
  if (canvas.Contains(centre)) {
    const Hit hit = HitTest(object.scene(), centre);
    const GameObject* cover = hit.button ? &hit.button->gameObject() : hit.blocker;
    if (!cover || !UnderABar(object, *cover)) return;
  }
  // Scrolling one unit down the stack moves everything pixelsPerUnit canvas units up.
  space->ScrollBy((centre.y - Space::canvasHeight / 2.0f) / space->pixelsPerUnit);
}
