// What the pointer means for the scene on screen: which button a press holds and whether a release
// taps it.
#pragma once

#include "engine/Vector.h"

class Button;
class Scene;

// The button a press at `point` holds down (the one HitTest reaches); nullptr over none.
const Button* HeldButton(const Scene& scene, Vector2 point);
// A press at `press` released at `release` taps only when both reach the same button.
bool ReleaseTaps(const Scene& scene, Vector2 press, Vector2 release);
