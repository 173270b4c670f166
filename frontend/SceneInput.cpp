// Pointer and keys against the scene: the hit-test, the cancel buttons, the scrolling root.
#include "frontend/SceneInput.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Space.h"

const Button* HeldButton(const Scene& scene, Vector2 point) { return HitTest(scene, point).button; }

bool ReleaseTaps(const Scene& scene, Vector2 press, Vector2 release) {
  const Button* held = HeldButton(scene, press);
  return held && held == HeldButton(scene, release);
}

namespace {
// Children last-first, then the object: the top of the draw order first.
const Button* TopmostCancel(const GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return nullptr;
  for (size_t i = object.childCount(); i-- > 0;)
    if (const Button* found = TopmostCancel(object.GetChild(i))) return found;
  const auto* button = object.GetComponent<Button>();
  return button && button->cancel && button->interactable && button->enabled() ? button : nullptr;
}
}  // namespace

std::optional<Vector2> CancelTapPoint(const Scene& scene) {
  for (size_t i = scene.rootCount(); i-- > 0;)
    if (const Button* button = TopmostCancel(scene.GetRoot(i))) return DrawnRect(button->gameObject()).Centre();
  return std::nullopt;
}

float ScrollPixelsPerUnit(const Scene& scene) {
  for (size_t i = 0; i < scene.rootCount(); ++i)
    if (const auto* space = scene.GetRoot(i).GetComponent<Space>(); space && space->scrollMax > space->scrollMin)
      return space->pixelsPerUnit;
  return 1.0f;
}
