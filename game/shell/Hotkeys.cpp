// The hotkeys: a key's row found in the table, its button aimed at and tapped, the selected station
// and the focused button of the panel on top, each with its frame.
#include "game/shell/Hotkeys.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"
#include "engine/ui/TapTarget.h"

HotkeyPress Hotkeys::TapFirstOf(std::vector<std::string> paths) {
  return [paths = std::move(paths)](Hotkeys& keys) {
    for (const std::string& path : paths)
      if (keys.Tap(keys.scene().Find(path))) return;
  };
}

namespace {
// Taps `button`, first scrolling it into view when a scroll would bring it out.
void ScrollAndTap(const Hotkeys& keys, GameObject* button) {
  if (!button) return;
  if (AimTap(keys.scene(), *button).offCanvas) ScrollIntoView(*button);
  keys.Tap(button);
}

bool Holds(HotkeyScope scope, bool panelOpen) {
  return scope == HotkeyScope::Anywhere || (scope == HotkeyScope::InPanels) == panelOpen;
}

// Moves `root` just over `under` in the draw order when it is drawn below it.
void DrawOver(GameObject& root, const GameObject& under) {
  if (root.GetSiblingIndex() < under.GetSiblingIndex()) root.SetSiblingIndex(under.GetSiblingIndex());
}

GameObject& RootOf(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return *root;
}

// Puts `frame` (a root's direct child without a rectangle above it) over `rect` on the canvas.
void PlaceOver(GameObject& frame, const CanvasRect& rect) {
  const Space* space = Space::Of(frame);
  auto* shape = frame.GetComponent<RectTransform>();
  if (!space || !shape) return;
  shape->pivot = {0.5f, 0.5f};
  shape->sizeDelta = {rect.width, rect.height};
  frame.SetPosition(space->FromCanvas(rect.Centre()));
}
}  // namespace

HotkeyPress Hotkeys::TapAt(std::string path) {
  return [path = std::move(path)](Hotkeys& keys) { ScrollAndTap(keys, keys.scene().Find(path)); };
}

HotkeyPress Hotkeys::TapOnSelected(std::string child) {
  return [child = std::move(child)](Hotkeys& keys) {
    GameObject* station = keys.selected();
    GameObject* button = station ? station->Find(child) : nullptr;
    if (button) keys.framing = true;
    ScrollAndTap(keys, button);
  };
}

HotkeyPress Hotkeys::TapCancel() {
  return [](Hotkeys& keys) {
    if (Button* button = TopmostCancel(keys.scene())) keys.Tap(&button->gameObject());
  };
}

HotkeyPress Hotkeys::MoveSelection(int step) {
  return [step](Hotkeys& keys) { keys.Move(step); };
}

HotkeyPress Hotkeys::ToggleOverlay() {
  return [](Hotkeys& keys) {
    if (!keys.overlay) return;
    const bool show = !keys.overlay->activeSelf();
    if (show) {
      // Over whatever is open now: its root goes to the top of the draw order.
      GameObject* root = keys.overlay;
      while (root->parent()) root = root->parent();
      root->SetAsLastSibling();
    }
    keys.overlay->SetActive(show);
  };
}

HotkeyPress Hotkeys::MoveFocus(FocusMove move) {
  return [move](Hotkeys& keys) {
    const std::vector<GameObject*> order = keys.FocusOrderNow();
    if (order.empty()) return;
    keys.focusedButton = NextFocus(order, keys.focusedButton, move);
    if (AimTap(keys.scene(), *keys.focusedButton).offCanvas) ScrollIntoView(*keys.focusedButton);
  };
}

HotkeyPress Hotkeys::PressFocused() {
  return [](Hotkeys& keys) { ScrollAndTap(keys, keys.focused()); };
}

GameObject* Hotkeys::selected() const {
  if (!stations) return nullptr;
  const std::vector<GameObject*> list = stations();
  // The index is limited on reading, not stored back: with selection 4 and a list cut to 3, the
  // third station is returned.
  return list.empty() ? nullptr : list[std::min(selection, list.size() - 1)];
}

void Hotkeys::Select(const GameObject& station) {
  if (!stations) return;
  const std::vector<GameObject*> list = stations();
  if (const auto it = std::find(list.begin(), list.end(), &station); it != list.end())
    selection = static_cast<size_t>(it - list.begin());
}

void Hotkeys::Move(int step) {
  if (!stations) return;
  const std::vector<GameObject*> list = stations();
  if (list.empty()) return;
  const auto last = static_cast<long>(list.size()) - 1;
  selection = static_cast<size_t>(std::clamp(static_cast<long>(std::min(selection, list.size() - 1)) + step, 0L, last));
  const GameObject* station = list[selection];
  const GameObject* area = station->Find(stationArea);
  ScrollIntoView(area ? *area : *station);
  framing = true;
}

std::vector<GameObject*> Hotkeys::FocusOrderNow() {
  GameObject* panel = TopmostPanel(scene());
  if (panel != focusPanel) {
    focusPanel = panel;
    focusedButton = nullptr;
  }
  std::vector<GameObject*> order;
  if (panel) order = FocusOrder(scene(), *panel);
  if (std::find(order.begin(), order.end(), focusedButton) == order.end()) focusedButton = FirstFocus(order);
  return order;
}

GameObject* Hotkeys::focused() {
  FocusOrderNow();
  return focusedButton;
}

bool Hotkeys::Tap(const GameObject* object) const {
  if (!object) return false;
  const TapTarget target = AimTap(scene(), *object);
  return target.ready() && target.button->Click();
}

void Hotkeys::OnKey(Key key) {
  const bool panelOpen = TopmostPanel(scene()) != nullptr;
  for (const Hotkey& row : table) {
    if (std::find(row.keys.begin(), row.keys.end(), key) == row.keys.end() || !Holds(row.scope, panelOpen)) continue;
    keyboardUsed = true;
    if (row.press) row.press(*this);
    return;
  }
}

void Hotkeys::Update() {
  FrameSelection();
  FrameFocus();
}

void Hotkeys::FrameSelection() {
  if (!marker) return;
  // Until a station key is used there is no frame to keep: the stations are not even listed.
  if (!framing) {
    marker->SetActive(false);
    return;
  }
  const GameObject* station = selected();
  const GameObject* area = station ? station->Find(stationArea) : nullptr;
  // Covered where it stands (not merely scrolled away): a panel is open over it.
  if (area && area->activeInHierarchy()) {
    const TapTarget target = AimTap(scene(), *area);
    framing = target.ready() || target.offCanvas;
  }
  marker->SetActive(framing && area && area->activeInHierarchy());
  if (!marker->activeSelf()) return;
  marker->SetPosition(area->position());
  auto* frame = marker->GetComponent<RectTransform>();
  const auto* shape = area->GetComponent<RectTransform>();
  if (!frame || !shape) return;
  frame->sizeDelta = shape->sizeDelta;
  frame->pivot = shape->pivot;
}

void Hotkeys::FrameFocus() {
  if (!focusFrame) return;
  // Finding the panel on top walks the scene: a player who has not touched the keys (and the bot)
  // does not pay for it every frame.
  GameObject* button = keyboardUsed ? focused() : nullptr;
  focusFrame->SetActive(button != nullptr);
  if (!focusFrame->activeSelf()) return;
  DrawOver(RootOf(*focusFrame), RootOf(*button));
  PlaceOver(*focusFrame, DrawnRect(*button));
}
