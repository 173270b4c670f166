// What a point on the canvas touches: the one rule that the front end's clicks and the tests' taps
// both go through.
#pragma once

#include <optional>

#include "engine/ui/Space.h"

class Button;
class GameObject;
class Scene;
class ScrollView;

struct Hit {
  Button* button = nullptr;        // the button under the point, when one is reached
  GameObject* blocker = nullptr;   // else the input-blocking image that stopped the walk, if any
};

// Walks the objects active in the hierarchy from the top of the draw order down (the last root's
// last descendant first; a parent is drawn before, so under, its children) and stops at the first
// object whose DrawnRect contains `point` and that carries an enabled Button (the hit, interactable
// or not) or an enabled Image with `blocksInput` set (a panel's dim, a dialog: nothing under it is
// reached). Under an enabled ScrollView only points inside its viewport reach its descendants.
Hit HitTest(const Scene& scene, Vector2 point);

// What a scroll moves: a list, or, when `view` is nullptr and nothing blocks, the scrolling roots.
struct ScrollHit {
  ScrollView* view = nullptr;  // the list that scrolls
  bool blocked = false;        // an open panel's dim stops the scroll: nothing under it moves
};

// Walks as HitTest does and stops at the first enabled ScrollView, or blocking image that covers the
// whole canvas (a panel's dim; a bar does not stop a scroll). With `point` (the wheel or a drag) only
// those whose rectangle contains it count; without it (the Page keys) the topmost counts.
ScrollHit ScrollHitTest(const Scene& scene, std::optional<Vector2> point);
