// The pointer against the scene: the hit-test and the scrolling root.
#include "frontend/SceneInput.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Space.h"

// Resolves pointer positions on the canvas to the button under them through the hit-test, and
// reads the scrolling scale off the scene's roots.
const Button* HeldButton(const Scene& scene, Vector2 point) { return HitTest(scene, point).button; }

bool ReleaseTaps(const Scene& scene, Vector2 press, Vector2 release) {
  const Button* held = HeldButton(scene, press);
  // Without the null check, two points over no button would compare equal and count as a tap.
  return held && held == HeldButton(scene, release);
}

float ScrollPixelsPerUnit(const Scene& scene) {
  for (size_t i = 0; i < scene.rootCount(); ++i)
    if (const auto* space = scene.GetRoot(i).GetComponent<Space>(); space && space->scrollMax > space->scrollMin)
      return space->pixelsPerUnit;
  return 1.0f;
}
