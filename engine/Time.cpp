// The frame-time state the host sets at the start of every frame.
#include "engine/Time.h"

namespace {
struct FrameTime {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  double sinceStart = 0.0;
  float scale = 1.0f;
  int64_t frames = 0;
};
FrameTime state;
}  // namespace

namespace Time {
float deltaTime() { return state.delta; }
float unscaledDeltaTime() { return state.unscaledDelta; }
double time() { return state.sinceStart; }
float timeScale() { return state.scale; }
void SetTimeScale(float scale) { state.scale = scale; }
int64_t frameCount() { return state.frames; }

void BeginFrame(float unscaledDelta) {
  state.unscaledDelta = unscaledDelta;
  state.delta = unscaledDelta * state.scale;
  state.sinceStart += state.delta;
  ++state.frames;
}

void Reset() { state = FrameTime{}; }
}  // namespace Time
