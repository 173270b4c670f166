// One frame of input applied to the host, and the loop that a front end runs.
#include "engine/FrontEnd.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Host.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/KeyListener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Space.h"

void Scroll(Scene& scene, float canvasUnits, std::optional<Vector2> at) {
  const ScrollHit hit = ScrollHitTest(scene, at);
  if (hit.view) {
    // A Page key moves a list by at most its own height, so that no row is skipped.
    const float page = hit.view->Viewport().height;
    return hit.view->ScrollBy(at ? canvasUnits : std::clamp(canvasUnits, -page, page));
  }
  if (hit.blocked) return;
  for (size_t i = 0; i < scene.rootCount(); ++i)
    if (auto* space = scene.GetRoot(i).GetComponent<Space>(); space && space->scrollMax > space->scrollMin)
      space->ScrollBy(canvasUnits / space->pixelsPerUnit);
}

bool RunFrame(Host& host, const FrameInput& input) {
  if (input.quit) host.Quit();
  if (input.pause) host.SetPaused(true);
  if (input.resume) host.SetPaused(false);
  // Input before a new scene's first frame is dropped: its components have not started yet.
  if (Scene* scene = host.scene(); scene && !host.paused() && host.sceneStarted()) {
    if (input.scroll != 0.0f) Scroll(*scene, input.scroll, input.scrollAt);
    for (const Vector2 tap : input.taps)
      if (Button* button = HitTest(*scene, tap).button) button->Click();
    for (const Key key : input.keys) SendKey(*scene, key);
  }
  host.RunFrame(static_cast<float>(input.seconds));
  return !host.hasQuit();
}

void Run(Host& host, FrontEnd& frontEnd, const std::function<void()>& afterFrame) {
  while (!host.hasQuit()) {
    if (!RunFrame(host, frontEnd.NextFrame())) break;
    if (afterFrame) afterFrame();
    if (Scene* scene = host.scene()) {
      if (frontEnd.ShowsWalkers()) scene->routines().PlaceWalkers();
      frontEnd.Present(*scene);
    }
  }
}
