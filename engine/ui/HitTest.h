// What a point on the canvas touches: the one rule that the front end's clicks and the tests' taps
// both go through.
#pragma once

#include "engine/ui/Space.h"

class Button;
class GameObject;
class Scene;

struct Hit {
  Button* button = nullptr;        // the button under the point, when one is reached
  GameObject* blocker = nullptr;   // else the input-blocking image that stopped the walk, if any
};

// Walks the objects active in the hierarchy from the top of the draw order down (the last root's
// last descendant first; a parent is drawn before, so under, its children) and stops at the first
// object whose DrawnRect contains `point` and that carries an enabled Button (the hit, interactable
// or not) or an enabled Image with `blocksInput` set (a panel's dim, a dialog: nothing under it is
// reached).
Hit HitTest(const Scene& scene, Vector2 point);
