// The walk from the top of the draw order to the first button or blocking image under a point, over
// the hit-test's candidates rather than the whole tree.
#include "engine/ui/HitTest.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitIndex.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

// Both walks here go backwards through the shared candidate list, topmost first, and return at the
// first object that takes the point or the scroll. The list follows only structure changes, so
// activity, enabled flags and rectangles are read afresh on each walk. An object with both an
// enabled button and a blocking image counts as the button.
Hit HitTest(const Scene& scene, Vector2 point) {
  const std::vector<HitCandidate>& candidates = HitCandidates(scene);
  DrawnRects rects;  // neighbours in the list share most of their ancestors
  for (size_t i = candidates.size(); i-- > 0;) {
    const HitCandidate& candidate = candidates[i];
    if (!candidate.object->activeInHierarchy()) continue;
    const bool button = candidate.button && candidate.button->enabled();
    const bool blocks = candidate.image && candidate.image->enabled() && candidate.image->blocksInput;
    // Clipped comes last because it works out a rectangle for each enabled view around the
    // candidate, without the help of `rects`.
    if ((!button && !blocks) || !rects.Of(*candidate.object).Contains(point) || Clipped(candidates, candidate, point))
      continue;
    Hit hit;
    if (button)
      hit.button = candidate.button;
    else
      hit.blocker = candidate.object;
    return hit;
  }
  return {};
}

namespace {
const CanvasRect canvas{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};

// Touching edges count, so a dim of exactly the canvas's size covers it.
bool Covers(const CanvasRect& rect, const CanvasRect& area) {
  return rect.x <= area.x && rect.y <= area.y && rect.x + rect.width >= area.x + area.width &&
         rect.y + rect.height >= area.y + area.height;
}
}  // namespace

ScrollHit ScrollHitTest(const Scene& scene, std::optional<Vector2> point) {
  const std::vector<HitCandidate>& candidates = HitCandidates(scene);
  DrawnRects rects;
  for (size_t i = candidates.size(); i-- > 0;) {
    const HitCandidate& candidate = candidates[i];
    if (!candidate.object->activeInHierarchy()) continue;
    const bool view = candidate.view && candidate.view->enabled();
    const bool blocks = candidate.image && candidate.image->enabled() && candidate.image->blocksInput;
    if (!view && !blocks) continue;
    // Without a point there is nothing to clip, so even a view scrolled out of its parent view
    // counts.
    if (point && Clipped(candidates, candidate, *point)) continue;
    const CanvasRect drawn = rects.Of(*candidate.object);
    // The view is tested before the image, so an object carrying both scrolls instead of blocking.
    if (view && (!point || drawn.Contains(*point))) return {candidate.view, false};
    if (blocks && Covers(drawn, canvas)) return {nullptr, true};
  }
  return {};
}
