// Input queued by the page between frames, and the draw list handed back to it.
#include "web/src/WebFrontEnd.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DisplayPreferences.h"
#include "engine/Scene.h"
#include "engine/ui/HitTest.h"
#include "web/src/PageCommands.h"

namespace {
FrameInput queued;  // what the page reported since the last frame
bool hidden = false;
std::vector<std::pair<Vector2, Vector2>> releases;  // press and release points of this frame's taps
std::optional<Vector2> heldAt;                      // where a finger is down without dragging

// The page's own drawing call (web/static/draw.js).
EM_JS(void, DrawOnPage, (const char* commands, const char* sceneName, bool highContrast), {
  TallOrderPage.draw(UTF8ToString(commands), UTF8ToString(sceneName), highContrast);
});
}  // namespace

extern "C" {
// A press at (px, py) released at (x, y) without a drag; it taps when both reach the same button.
EMSCRIPTEN_KEEPALIVE void WebInputTap(float px, float py, float x, float y) { releases.push_back({{px, py}, {x, y}}); }
// `name` a Key::Name; for a character, `character` its code point.
EMSCRIPTEN_KEEPALIVE void WebInputKey(int name, int character) {
  queued.keys.push_back(name == 0 ? Key::Typed(static_cast<char32_t>(character)) : Key::Named(static_cast<Key::Name>(name)));
}
// A wheel turn or a drag; `hasPoint` 0 for the Page keys' scroll of the open list.
EMSCRIPTEN_KEEPALIVE void WebInputScroll(float units, float x, float y, int hasPoint) {
  queued.scroll += units;
  if (hasPoint) queued.scrollAt = Vector2{x, y};
}
EMSCRIPTEN_KEEPALIVE void WebInputVisibility(int nowHidden) {
  if (nowHidden && !hidden) queued.pause = true;
  if (!nowHidden && hidden) queued.resume = true;
  hidden = nowHidden != 0;
}
EMSCRIPTEN_KEEPALIVE void WebInputQuit() { queued.quit = true; }
// A finger went down at (x, y) (`down` 1), or it was lifted or began to drag (0).
EMSCRIPTEN_KEEPALIVE void WebInputHold(float x, float y, int down) { heldAt = down ? std::optional<Vector2>(Vector2{x, y}) : std::nullopt; }
}

FrameInput WebFrontEnd::NextFrame() {
  FrameInput input = std::move(queued);
  queued = {};
  for (const auto& [press, release] : releases) {
    const Button* held = shown ? HitTest(*shown, press).button : nullptr;
    if (held && held == HitTest(*shown, release).button) input.taps.push_back(release);
  }
  releases.clear();
  const double now = emscripten_get_now();
  // The time a hidden tab was away is taken away, as a minimised window's is.
  frameSeconds = lastFrame == 0.0 || input.resume ? 0.0 : (now - lastFrame) / 1000.0;
  lastFrame = now;
  input.seconds = frameSeconds;
  return input;
}

void WebFrontEnd::Present(Scene& scene) {
  shown = &scene;
  mixer.Sync(scene);
  if (hidden) return;
  const Button* held = heldAt ? HitTest(scene, *heldAt).button : nullptr;
  const std::string commands = page.Write(scene, frameSeconds, held);
  DrawOnPage(commands.c_str(), scene.name().c_str(), DisplayPreferences::current.highContrast);
}

void WebFrontEnd::Mix(float* out, size_t count) {
  std::fill(out, out + count, 0.0f);
  if (!hidden) mixer.Mix(out, count);
}
