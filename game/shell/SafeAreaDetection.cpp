// Fitting a rectangle's anchors to the screen's safe area.
#include "game/shell/SafeAreaDetection.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

// Keeps the panel's anchors on the safe area. Awake must find the rectangle before Refresh runs;
// Update then compares areas and sets anchors only after a change.
void SafeAreaDetection::Awake() {
  Panel = gameObject().GetComponent<RectTransform>();
  assert(Panel && "the safe area panel needs its RectTransform first");
  Refresh();
}

void SafeAreaDetection::Update() { Refresh(); }

void SafeAreaDetection::Refresh() {
  const ScreenRect area = Screen::safeArea();
  if (area != LastSafeArea) ApplySafeArea(area);
}

void SafeAreaDetection::ApplySafeArea(ScreenRect area) {
  LastSafeArea = area;
  const auto width = static_cast<float>(Screen::width());
  const auto height = static_cast<float>(Screen::height());
  // Anchors are fractions of the screen: y 100 and height 1800 on a 2000 pixel screen give 0.05 to
  // 0.95.
  Panel->anchorMin = {area.x / width, area.y / height};
  Panel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}
