// The walking step shared by kitchen workers and waiters.
#pragma once

#include "engine/Routine.h"
#include "engine/Vector.h"

class GameObject;

// Once per frame: when `walker` stands at `target` (its local position equals it within the
// vector tolerance) the walk ends, in that same frame; otherwise it moves straight toward it by at
// most frame time × `speed`, never past it, and waits for the next frame.
Routine WalkTo(GameObject& walker, Vector3 target, float speed);
