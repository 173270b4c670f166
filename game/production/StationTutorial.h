// The tutorial steps as the stations meet them: whether a step is open, showing its hint, finishing it.
#pragma once

#include <cstdint>

class GameObject;

namespace StationTutorial {
// True while step `step` is not finished.
bool IsOpen(int32_t step);
// Shows the hint and reports the step's start to the tracking hook.
void Start(int32_t step, GameObject& hint);
// At a station's start: Start when `show`, otherwise the hint is hidden.
void ShowWhile(int32_t step, GameObject& hint, bool show);
// Records the step as finished, hides its hint and reports it to the tracking hook.
void Finish(int32_t step, GameObject& hint);
}  // namespace StationTutorial
