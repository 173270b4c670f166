// The hotkeys: a key's row found in the table, its button aimed at and tapped, the selected station.
#include "game/shell/Hotkeys.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapTarget.h"

HotkeyPress Hotkeys::TapAt(std::string path) {
  return [path = std::move(path)](Hotkeys& keys) { keys.Tap(keys.scene().Find(path)); };
}

HotkeyPress Hotkeys::TapFirstOf(std::vector<std::string> paths) {
  return [paths = std::move(paths)](Hotkeys& keys) {
    for (const std::string& path : paths)
      if (keys.Tap(keys.scene().Find(path))) return;
  };
}

HotkeyPress Hotkeys::TapOnSelected(std::string child) {
  return [child = std::move(child)](Hotkeys& keys) {
    GameObject* station = keys.selected();
    GameObject* button = station ? station->Find(child) : nullptr;
    if (!button) return;
    keys.framing = true;
    if (AimTap(keys.scene(), *button).offCanvas) ScrollIntoView(*button);
    keys.Tap(button);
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

GameObject* Hotkeys::selected() const {
  if (!stations) return nullptr;
  const std::vector<GameObject*> list = stations();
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

bool Hotkeys::Tap(const GameObject* object) const {
  if (!object) return false;
  const TapTarget target = AimTap(scene(), *object);
  return target.ready() && target.button->Click();
}

void Hotkeys::OnKey(Key key) {
  for (const Hotkey& row : table) {
    if (std::find(row.keys.begin(), row.keys.end(), key) == row.keys.end()) continue;
    if (row.press) row.press(*this);
    return;
  }
}

void Hotkeys::Update() {
  if (!marker) return;
  const GameObject* station = selected();
  const GameObject* area = station ? station->Find(stationArea) : nullptr;
  // Covered where it stands (not merely scrolled away): a panel is open over it.
  if (framing && area && area->activeInHierarchy()) {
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
