// Mapping the roots' spaces onto the canvas, and the rectangles objects are drawn and tapped in.
#include "engine/ui/Space.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/DisplayPreferences.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void Space::ScrollTo(float units) { scroll = std::clamp(units, scrollMin, std::max(scrollMin, scrollMax)); }

Vector2 Space::ToCanvas(Vector3 position) const {
  return {position.x * pixelsPerUnit, -(position.y + scroll) * pixelsPerUnit};
}

Vector3 Space::FromCanvas(Vector2 point) const {
  return {point.x / pixelsPerUnit, -point.y / pixelsPerUnit - scroll, 0.0f};
}

const Space* Space::Of(const GameObject& object) {
  const GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return root->GetComponent<Space>();
}

Vector2 Space::CanvasPoint(const GameObject& object) {
  const Space* space = Of(object);
  const Vector3 position = object.position();
  return space ? space->ToCanvas(position) : Vector2{position.x, -position.y};
}

namespace {
// Edges land on a grid of 1/256 canvas unit, so that float noise from a parent's position or the
// scroll never decides which of two rectangles sharing an edge a point falls in.
CanvasRect Snapped(float left, float top, float width, float height) {
  constexpr float grid = 256.0f;
  const auto snap = [](float value) { return std::nearbyint(value * grid) / grid; };
  const float x = snap(left);
  const float y = snap(top);
  return {x, y, snap(left + width) - x, snap(top + height) - y};
}
}  // namespace

Placement::Parts Placement::Parts::From(const RectTransform* rect, const Button* button, const Image* image) {
  return {rect, button && button->enabled() && image && !image->sprite.empty()};
}

Placement::Parts Placement::PartsOf(const GameObject& object) {
  // At the default interface scale nothing grows, so the button and the image need no looking up.
  if (DisplayPreferences::current.uiScale == 1.0f) return {object.GetComponent<RectTransform>(), false};
  return Parts::From(object.GetComponent<RectTransform>(), object.GetComponent<Button>(), object.GetComponent<Image>());
}

Placement Placement::Root(const GameObject& root, Parts parts) {
  Placement none;  // what lies above a root: nothing, in the root's space
  none.space = root.GetComponent<Space>();
  return none.Child(root, parts);
}

Placement Placement::Child(const GameObject& object, Parts parts) const {
  Placement placed;
  placed.space = space;
  placed.transform = transform.Child(object.localPosition, object.localRotation, object.localScale);
  // A mirrored object (a turned figure) covers the same rectangle, so only the magnitude counts.
  const float interfaceScale = DisplayPreferences::current.uiScale;
  const float grown = interfaceScale != 1.0f && parts.enlarged ? interfaceScale : 1.0f;
  placed.scale = {scale.x * (std::abs(object.localScale.x) * grown), scale.y * (std::abs(object.localScale.y) * grown)};
  placed.hasRect = parts.rect != nullptr;
  placed.framed = framed || hasRect;
  placed.frame = hasRect ? drawn : frame;
  placed.offset = hasRect ? object.localPosition : object.localPosition + offset;
  // A frame's rectangle places its children; a plain object's is worked out only when asked for.
  if (placed.hasRect) placed.drawn = placed.Drawn(parts.rect);
  return placed;
}

CanvasRect Placement::rect() const { return hasRect ? drawn : Drawn(nullptr); }

CanvasRect Placement::Drawn(const RectTransform* rect) const {
  // A plain object (a label, a group) is a point: anchored at the middle of its frame.
  const Vector2 anchorMin = rect ? rect->anchorMin : Vector2{0.5f, 0.5f};
  const Vector2 anchorMax = rect ? rect->anchorMax : Vector2{0.5f, 0.5f};
  const Vector2 pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
  const float width = rect ? rect->sizeDelta.x * scale.x : 0.0f;
  const float height = rect ? rect->sizeDelta.y * scale.y : 0.0f;
  if (!framed && anchorMin == anchorMax) {
    const Vector3 position = transform.position;
    const Vector2 at = space ? space->ToCanvas(position) : Vector2{position.x, -position.y};
    return Snapped(at.x - pivot.x * width, at.y - (1.0f - pivot.y) * height, width, height);
  }
  // Inside the frame's rectangle (or the whole canvas, for a stretched root): the anchors pick a
  // point or a part of it (anchor y runs upwards), the size grows that and the position moves it.
  const CanvasRect outer = framed ? frame : CanvasRect{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};
  const float ppu = space ? space->pixelsPerUnit : 1.0f;
  const float left = outer.x + anchorMin.x * outer.width;
  const float right = outer.x + anchorMax.x * outer.width;
  const float top = outer.y + (1.0f - anchorMax.y) * outer.height;
  const float bottom = outer.y + (1.0f - anchorMin.y) * outer.height;
  const Vector2 shift{offset.x * ppu, -offset.y * ppu};
  const float spanWidth = right - left + width;
  const float spanHeight = bottom - top + height;
  // The pivot sits at the anchors' point (or the middle of their span) plus the offset.
  const float pivotX = left + pivot.x * (right - left) + shift.x;
  const float pivotY = bottom - pivot.y * (bottom - top) + shift.y;
  return Snapped(pivotX - pivot.x * spanWidth, pivotY - (1.0f - pivot.y) * spanHeight, spanWidth, spanHeight);
}

namespace {
Placement PlacementOf(const GameObject& object) {
  const GameObject* parent = object.parent();
  const Placement::Parts parts = Placement::PartsOf(object);
  return parent ? PlacementOf(*parent).Child(object, parts) : Placement::Root(object, parts);
}
}  // namespace

CanvasRect DrawnRect(const GameObject& object) { return PlacementOf(object).rect(); }

CanvasRect DrawnRects::Of(const GameObject& object) {
  chain.clear();
  for (const GameObject* up = &object; up; up = up->parent()) chain.push_back(up);
  const size_t depth = chain.size();
  size_t shared = 0;
  while (shared < placed.size() && shared < depth && placed[shared].first == chain[depth - 1 - shared]) ++shared;
  placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(shared), placed.end());
  for (size_t level = shared; level < depth; ++level) {
    const GameObject& next = *chain[depth - 1 - level];
    const Placement::Parts parts = Placement::PartsOf(next);
    placed.emplace_back(&next, level == 0 ? Placement::Root(next, parts) : placed.back().second.Child(next, parts));
  }
  return placed.back().second.rect();
}
