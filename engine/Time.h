// Game time of the frame loop (the frame's delta, time since the host started, the time scale, the
// frame count) and the target frame rate. The host sets these at the start of every frame; a paused
// host runs no frames, so game time stands still while paused.
#pragma once

#include <cstdint>

namespace Time {
// Seconds of the current frame, multiplied by the time scale.
float deltaTime();
// Seconds of the current frame as the front end measured them.
float unscaledDeltaTime();
// Scaled seconds since the host started: the sum of every frame's deltaTime, in double precision.
double time();
// Multiplier from measured to game time (1 by default; 0 freezes game time but frames still run).
float timeScale();
void SetTimeScale(float scale);
// Frames run since the host started; the first frame is 1.
int64_t frameCount();

// For the host only: opens a frame of `unscaledDelta` seconds, or starts over from zero.
void BeginFrame(float unscaledDelta);
void Reset();
}  // namespace Time

namespace Application {
// Frames per second the front end aims for when vsync is unavailable.
inline int targetFrameRate = 60;
}  // namespace Application
