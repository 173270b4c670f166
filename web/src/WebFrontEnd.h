// The browser's front end on the seam: the page's script queues taps, keys, scrolls and the tab's
// visibility through the exported WebInput* calls; each animation frame takes them as one
// FrameInput, and Present hands the scene's draw list to the page's script and its voices to the
// mixer, whose samples the page's Web Audio node pulls (WebMix).
#pragma once

#include <cstddef>

#include "engine/FrontEnd.h"
#include "frontend/AudioMixer.h"
#include "web/src/PageCommands.h"

class WebFrontEnd final : public FrontEnd {
 public:
  // `audioRate`: the sample rate of the page's audio output.
  explicit WebFrontEnd(int audioRate) : mixer(audioRate) {}
  // Called once per animation frame by the browser, so it never waits: the time is the browser's.
  FrameInput NextFrame() override;
  void Present(Scene& scene) override;
  // The next `count` mono samples of what the scene sounds.
  void Mix(float* out, size_t count);

 private:
  double lastFrame = 0.0;  // milliseconds on the page's clock; 0 before the first frame
  double frameSeconds = 0.0;
  AudioMixer mixer;
  PageCommands page;
  const Scene* shown = nullptr;  // the scene last presented, which the taps are tested against
};
