// Mapping the roots' spaces onto the canvas, and the rectangles objects are drawn and tapped in.
#include "engine/ui/Space.h"

#include <algorithm>
#include <cmath>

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
// A button that shows a picture grows with the player's interface scale (a bare tap area does not).
bool Enlarged(const GameObject& object) {
  const auto* button = object.GetComponent<Button>();
  const auto* image = object.GetComponent<Image>();
  return button && button->enabled() && image && !image->sprite.empty();
}

// The product of the object's and its ancestors' scales, on the canvas's two axes, with the
// interface scale for each enlarged button among them. A mirrored object (a turned figure) covers
// the same rectangle, so only the magnitude counts.
Vector2 CanvasScale(const GameObject& object) {
  const float interfaceScale = DisplayPreferences::current.uiScale;
  Vector2 scale{1.0f, 1.0f};
  for (const GameObject* at = &object; at; at = at->parent()) {
    const float grown = interfaceScale != 1.0f && Enlarged(*at) ? interfaceScale : 1.0f;
    scale.x *= std::abs(at->localScale.x) * grown;
    scale.y *= std::abs(at->localScale.y) * grown;
  }
  return scale;
}

// Edges land on a grid of 1/256 canvas unit, so that float noise from a parent's position or the
// scroll never decides which of two rectangles sharing an edge a point falls in.
CanvasRect Snapped(float left, float top, float width, float height) {
  constexpr float grid = 256.0f;
  const auto snap = [](float value) { return std::nearbyint(value * grid) / grid; };
  const float x = snap(left);
  const float y = snap(top);
  return {x, y, snap(left + width) - x, snap(top + height) - y};
}

float UnitsToCanvas(const GameObject& object) {
  const Space* space = Space::Of(object);
  return space ? space->pixelsPerUnit : 1.0f;
}
}  // namespace

namespace {
// The nearest ancestor with a rectangle, and how far `object` stands from it through the plain
// objects between them (their local positions added up, in the root's units).
const GameObject* RectAncestor(const GameObject& object, Vector3& offset) {
  offset = object.localPosition;
  for (const GameObject* at = object.parent(); at; at = at->parent()) {
    if (at->GetComponent<RectTransform>()) return at;
    offset = offset + at->localPosition;
  }
  return nullptr;
}
}  // namespace

CanvasRect DrawnRect(const GameObject& object) {
  // A plain object (a label, a group) is a point: anchored at the middle of its frame.
  const auto* rect = object.GetComponent<RectTransform>();
  const Vector2 anchorMin = rect ? rect->anchorMin : Vector2{0.5f, 0.5f};
  const Vector2 anchorMax = rect ? rect->anchorMax : Vector2{0.5f, 0.5f};
  const Vector2 pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
  const Vector2 scale = CanvasScale(object);
  const float width = rect ? rect->sizeDelta.x * scale.x : 0.0f;
  const float height = rect ? rect->sizeDelta.y * scale.y : 0.0f;
  Vector3 offsetUnits;
  const GameObject* frame = RectAncestor(object, offsetUnits);
  if (!frame && anchorMin == anchorMax) {
    const Vector2 at = Space::CanvasPoint(object);
    return Snapped(at.x - pivot.x * width, at.y - (1.0f - pivot.y) * height, width, height);
  }
  // Inside the frame's rectangle (or the whole canvas, for a stretched root): the anchors pick a
  // point or a part of it (anchor y runs upwards), the size grows that and the position moves it.
  const CanvasRect outer = frame ? DrawnRect(*frame) : CanvasRect{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};
  const float ppu = UnitsToCanvas(object);
  const float left = outer.x + anchorMin.x * outer.width;
  const float right = outer.x + anchorMax.x * outer.width;
  const float top = outer.y + (1.0f - anchorMax.y) * outer.height;
  const float bottom = outer.y + (1.0f - anchorMin.y) * outer.height;
  const Vector2 offset{offsetUnits.x * ppu, -offsetUnits.y * ppu};
  const float spanWidth = right - left + width;
  const float spanHeight = bottom - top + height;
  // The pivot sits at the anchors' point (or the middle of their span) plus the offset.
  const float pivotX = left + pivot.x * (right - left) + offset.x;
  const float pivotY = bottom - pivot.y * (bottom - top) + offset.y;
  return Snapped(pivotX - pivot.x * spanWidth, pivotY - (1.0f - pivot.y) * spanHeight, spanWidth, spanHeight);
}
