// The pointer against the scene, through the hit-test.
#include "frontend/SceneInput.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"

const Button* HeldButton(const Scene& scene, Vector2 point) { return HitTest(scene, point).button; }

bool ReleaseTaps(const Scene& scene, Vector2 press, Vector2 release) {
  const Button* held = HeldButton(scene, press);
  // Without the check on `held`, a press and a release that both reach no button would compare
  // equal as nullptr and count as a tap.
  return held && held == HeldButton(scene, release);
}
