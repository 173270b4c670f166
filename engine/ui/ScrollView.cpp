// Keeping a list's scroll offset in range and placing its content by it.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void ScrollView::SetContent(GameObject& content) {
  assert(content.parent() == &gameObject() && "the content is a child of the view");
  scrolled = &content;
  rest = content.localPosition;
}

namespace {
// The lowest bottom edge among the rows in `object`'s subtree: the outermost active objects with a
// rectangle of some size.
void LowestRow(const GameObject& object, float& bottom) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = object.GetChild(i);
    if (!child.activeSelf() || child.destroyRequested()) continue;
    const CanvasRect rect = DrawnRect(child);
    if (child.GetComponent<RectTransform>() && !rect.Empty())
      bottom = std::max(bottom, rect.y + rect.height);
    else
      LowestRow(child, bottom);
  }
}
}  // namespace

float ScrollView::RowsBottom() const {
  const CanvasRect view = Viewport();
  float bottom = view.y;
  if (scrolled) LowestRow(*scrolled, bottom);
  return bottom;
}

float ScrollView::CanvasPerUnit() const {
  const Space* space = Space::Of(gameObject());
  return space ? space->pixelsPerUnit : 1.0f;
}

float ScrollView::Displacement() const { return scrolled ? (scrolled->localPosition.y - rest.y) * CanvasPerUnit() : 0.0f; }

float ScrollView::offset() const { return std::clamp(Displacement(), 0.0f, MaxOffset()); }

float ScrollView::MaxOffset() const {
  const CanvasRect view = Viewport();
  // The rows as drawn now stand Displacement() canvas units up from their place.
  return std::max(0.0f, RowsBottom() + Displacement() - (view.y + view.height));
}

void ScrollView::ScrollTo(float canvasUnits) {
  if (!scrolled) return;
  const float kept = std::clamp(canvasUnits, 0.0f, MaxOffset());
  scrolled->localPosition = {rest.x, rest.y + kept / CanvasPerUnit(), rest.z};
}

void ScrollView::Reveal(const CanvasRect& rect) {
  const CanvasRect view = Viewport();
  if (rect.y < view.y || rect.height > view.height)
    ScrollBy(rect.y - view.y);
  else if (rect.y + rect.height > view.y + view.height)
    ScrollBy(rect.y + rect.height - (view.y + view.height));
}

void ScrollView::Reveal(const GameObject& object) {
  // The row is the outermost object with a rectangle of some size on the way up to the content.
  const GameObject* row = &object;
  for (const GameObject* at = &object; at && at != scrolled; at = at->parent())
    if (at->GetComponent<RectTransform>() && !DrawnRect(*at).Empty()) row = at;
  Reveal(DrawnRect(*row));
}

ScrollView* ScrollView::Around(const GameObject& object) {
  for (const GameObject* at = object.parent(); at; at = at->parent())
    if (auto* view = at->GetComponent<ScrollView>(); view && view->enabled()) return view;
  return nullptr;
}
