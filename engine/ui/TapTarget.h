// Aiming a tap at a button by its object path, as a player would: at the centre of the rectangle the
// button is drawn in, reaching it only if the hit-test does. The test host, the headless bot and the
// hotkeys aim this way; a front end's clicks need no aiming, they carry their point.
#pragma once

#include <string>
#include <string_view>

#include "engine/Vector.h"

class Button;
class GameObject;
class Scene;

struct TapTarget {
  Button* button = nullptr;  // the button a tap at `point` reaches; nullptr when it cannot be tapped
  Vector2 point;             // the button's drawn centre on the canvas
  std::string problem;       // why it cannot be tapped, for a message; empty when it can
  // It could be tapped but for its centre being off the canvas, scrolled out of a list's viewport, or
  // under a bar of another root over its scrolling space: scrolling brings it out.
  bool offCanvas = false;

  bool ready() const { return button != nullptr; }
};

// Where to tap the button at `path`. Not ready when there is no such object, it has no Button, it is
// inactive, the Button is disabled or not interactable, its rectangle has no size, its centre is off
// the canvas or outside the viewport of a ScrollView around it, or the hit-test at the centre reaches another button or a blocking image first
// ("covered by <path>").
TapTarget AimTap(const Scene& scene, std::string_view path);
// The same for the button on `object`.
TapTarget AimTap(const Scene& scene, const GameObject& object);

// The topmost (in draw order, as HitTest walks it) active, enabled and interactable Button marked
// `cancel`: a panel's close or cancel, which Escape taps. nullptr when none is shown.
Button* TopmostCancel(const Scene& scene);

// Scrolls the lists (ScrollViews) around the object at `path` until the row holding it shows in each,
// as far as it fits; then scrolls the space of the root above it, when its drawn centre is off the
// canvas or under a bar of another root (a strip fixed over the scrolling world, not a panel's full dim) and the
// space can scroll, so that the centre shows as near the middle of the canvas as the scroll range
// allows. False when there is no such object.
bool ScrollIntoView(const Scene& scene, std::string_view path);
// The same for `object`.
void ScrollIntoView(const GameObject& object);
