// The browser's front end on the seam: the page's script queues taps, keys, scrolls and the tab's
// visibility through the exported WebInput* calls; each animation frame takes them as one
// FrameInput, and Present hands the scene's draw list to the page's script.
#pragma once

#include "engine/FrontEnd.h"

class WebFrontEnd final : public FrontEnd {
 public:
  // Called once per animation frame by the browser, so it never waits: the time is the browser's.
  FrameInput NextFrame() override;
  void Present(Scene& scene) override;

 private:
  double lastFrame = 0.0;  // milliseconds on the page's clock; 0 before the first frame
  double frameSeconds = 0.0;
  const Scene* shown = nullptr;  // the scene last presented, which the taps are tested against
};
