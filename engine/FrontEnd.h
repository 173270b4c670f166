// The seam between the host and whatever shows the game: a front end feeds each frame's input and
// time in, and takes the scene (its objects and their audio sources' voices) out to show and play.
// The headless runner and the SDL window are its two implementations; the game and the scenes do
// not know which one runs.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Key.h"
#include "engine/Vector.h"

class Host;
class Scene;

struct FrameInput {
  double seconds = 0.0;            // real time since the previous frame (the host's frame delta)
  std::vector<Vector2> taps;       // canvas points tapped (pressed and released inside) this frame
  std::vector<Key> keys;           // keys pressed this frame, in the order they were pressed
  float scroll = 0.0f;             // canvas units to scroll by (positive: the view moves down the list)
  std::optional<Vector2> scrollAt; // where the wheel turned or the drag began; none for the Page keys
  bool pause = false;              // the window was hidden or minimised
  bool resume = false;             // it was shown again
  bool quit = false;               // the window was closed, or the process asked to stop
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Waits until the next frame is due (never spinning) and returns what happened since the last one.
  virtual FrameInput NextFrame() = 0;
  // Shows the scene as the frame left it and plays what its audio sources sound.
  virtual void Present(Scene& scene) = 0;
  // Whether what Present does reads where the walkers stand (a drawing does; the headless runner's
  // bot taps buttons, which no walk moves): the frame loop places them only for a front end that does.
  virtual bool ShowsWalkers() const { return true; }
};

// Scrolls by `canvasUnits` (positive: down) as a player's wheel, drag or Page key does: the list that
// ScrollHitTest finds at `at` (the open panel's, without a point: by at most its viewport's height);
// else, unless an open panel's dim stops it, every root whose space has a scroll range.
void Scroll(Scene& scene, float canvasUnits, std::optional<Vector2> at);
// Applies one frame's input to the host: pause and resume, then scroll, taps through HitTest and
// keys to the scene's KeyListeners, then the frame itself. Returns false once the host has quit (a
// quit input runs the quit path).
bool RunFrame(Host& host, const FrameInput& input);
// Runs frames from `frontEnd` until the host quits: NextFrame, RunFrame, `afterFrame` (the app's own
// work between frames, when given), then places the walkers (RoutineRunner::PlaceWalkers) when the front end shows them,
// and Presents.
void Run(Host& host, FrontEnd& frontEnd, const std::function<void()>& afterFrame = {});
