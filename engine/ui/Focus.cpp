// Finding the panel on top, its reachable buttons in reading order, and moving the focus among them.
#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitIndex.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Space.h"
#include "engine/ui/TapTarget.h"

namespace {
// Works out keyboard focus from the scene as it stands: the hit-test's candidates give the panel,
// a walk of its subtree gives the reachable buttons, and Rows puts them in reading order. Nothing
// is remembered between calls, so the caller keeps the order and the current button. Rectangles
// are read again on each call, so moving up or down follows the present layout even when the order
// was made earlier.
constexpr Vector2 canvasCentre{Space::canvasWidth / 2.0f, Space::canvasHeight / 2.0f};

bool Reachable(const Scene& scene, const GameObject& object, const Button& button) {
  const TapTarget target = AimTap(scene, object);
  if (target.ready() || target.offCanvas) return true;
  // AimTap refuses a button that is not interactable before it looks; the hit-test still reaches it.
  return !button.interactable && button.enabled() && object.activeInHierarchy() && !DrawnRect(object).Empty() &&
         HitTest(scene, target.point).button == &button;
}

// An inactive or dying object hides its whole subtree. A button does not end the descent, so
// buttons nested in it are collected too, after it.
void CollectReachable(const Scene& scene, GameObject& object, std::vector<GameObject*>& out) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return;
  if (const auto* button = object.GetComponent<Button>(); button && Reachable(scene, object, *button))
    out.push_back(&object);
  for (size_t i = 0; i < object.childCount(); ++i) CollectReachable(scene, object.GetChild(i), out);
}

// With heights 40 and 60 the limit is 20: centres at 100 and 119 share a row, 100 and 120 do not.
bool SameRow(const CanvasRect& a, const CanvasRect& b) {
  return std::abs(a.Centre().y - b.Centre().y) < std::min(a.height, b.height) / 2.0f;
}

// `buttons` in rows from top to bottom, each row left to right.
std::vector<std::vector<GameObject*>> Rows(std::vector<GameObject*> buttons) {
  const auto centre = [](const GameObject* object) { return DrawnRect(*object).Centre(); };
  std::stable_sort(buttons.begin(), buttons.end(),
                   [&](const GameObject* a, const GameObject* b) { return centre(a).y < centre(b).y; });
  std::vector<std::vector<GameObject*>> rows;
  for (GameObject* button : buttons) {
    // Each button is compared with the row's first, its highest, so a row cannot creep downwards.
    // With heights of 40 and centres at 100, 115 and 130, the second joins the first, but the
    // third starts a new row although it is only 15 below the second.
    if (rows.empty() || !SameRow(DrawnRect(*rows.back().front()), DrawnRect(*button))) rows.emplace_back();
    rows.back().push_back(button);
  }
  // Sorting across has to wait until the rows are complete, since it changes which button is at
  // the front.
  for (auto& row : rows)
    std::stable_sort(row.begin(), row.end(), [&](const GameObject* a, const GameObject* b) { return centre(a).x < centre(b).x; });
  return rows;
}

// `count` must not be 0. The remainder keeps the sign of a negative sum, hence the added size:
// index 0, step -1, count 5 gives -1, then 4.
size_t Wrapped(size_t index, int step, size_t count) {
  const auto size = static_cast<long>(count);
  return static_cast<size_t>(((static_cast<long>(index) + step) % size + size) % size);
}
}  // namespace

GameObject* TopmostPanel(const Scene& scene) {
  const std::vector<HitCandidate>& candidates = HitCandidates(scene);
  // The last candidate is drawn on top, so the first match from the back is the topmost.
  for (size_t i = candidates.size(); i-- > 0;) {
    const HitCandidate& candidate = candidates[i];
    const Image* image = candidate.image;
    if (image && candidate.object->activeInHierarchy() && image->enabled() && image->blocksInput &&
        DrawnRect(*candidate.object).Contains(canvasCentre))
      return candidate.object;
  }
  return nullptr;
}

std::vector<GameObject*> FocusOrder(const Scene& scene, const GameObject& panel) {
  std::vector<GameObject*> reachable;
  // Starting at the children leaves out a button on the panel object itself.
  for (size_t i = 0; i < panel.childCount(); ++i) CollectReachable(scene, panel.GetChild(i), reachable);
  std::vector<GameObject*> order;
  for (const auto& row : Rows(std::move(reachable))) order.insert(order.end(), row.begin(), row.end());
  return order;
}

GameObject* FirstFocus(const std::vector<GameObject*>& order) {
  const auto work = std::find_if(order.begin(), order.end(), [](const GameObject* object) {
    const auto* button = object->GetComponent<Button>();
    return button && !button->cancel;
  });
  if (work != order.end()) return *work;
  return order.empty() ? nullptr : order.front();
}

GameObject* NextFocus(const std::vector<GameObject*>& order, const GameObject* current, FocusMove move) {
  const auto at = std::find(order.begin(), order.end(), current);
  // This also takes care of an empty order, so the wrapping below never divides by 0.
  if (at == order.end()) return FirstFocus(order);
  if (move == FocusMove::Next || move == FocusMove::Previous)
    return order[Wrapped(static_cast<size_t>(at - order.begin()), move == FocusMove::Next ? 1 : -1, order.size())];
  const std::vector<std::vector<GameObject*>> rows = Rows(order);
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
    return std::find(r.begin(), r.end(), current) != r.end();
  });
  // With a single row the move wraps back to that same row.
  const auto& target = rows[Wrapped(static_cast<size_t>(row - rows.begin()), move == FocusMove::RowDown ? 1 : -1, rows.size())];
  const float x = DrawnRect(*current).Centre().x;
  // From x 200, buttons at 120 and 260 are 80 and 60 away, so 260 wins; a tie goes to the left
  // one, which comes first in the row.
  return *std::min_element(target.begin(), target.end(), [&](const GameObject* a, const GameObject* b) {
    return std::abs(DrawnRect(*a).Centre().x - x) < std::abs(DrawnRect(*b).Centre().x - x);
  });
}
