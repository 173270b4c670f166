// The hotkeys' root, the keys overlay built from the table, the selection frame and the focus frame.
#include "scenes/HotkeyObjects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Key.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "game/shell/Hotkeys.h"
#include "scenes/HotkeyTable.h"
#include "scenes/Layout.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"

namespace {

using PanelParts::At;
using PanelParts::Child;
using PanelParts::PaperLabel;

constexpr float tallestRow = 38.0f;
constexpr float panelWidth = 520.0f;
constexpr float tallestPanel = 860.0f;  // clear of the settings button above: rows grow shorter to fit
constexpr float panelMargin = 150.0f;  // above the first row and below the last, for the title and close
// The focus frame: a bright ring around the button inside a dark one, so it shows on a light panel
// and on the dim alike; blue, unlike the panels' own yellow marks of a chosen step or card.
constexpr float ringWidth = 3.0f;
constexpr Color focusLight{0.25f, 0.82f, 1.0f, 1.0f};
constexpr Color focusDark{0.04f, 0.12f, 0.23f, 1.0f};

// The restaurant, the elevator, then the floors from the top of the stack down (the floors are
// inserted first among the kitchen content, so the oldest is the last child).
std::vector<GameObject*> Stations(GameObject& world) {
  std::vector<GameObject*> stations;
  for (const ScenePath path : {Paths::restaurant, Paths::elevator})
    if (GameObject* station = world.Find(path.name())) stations.push_back(station);
  if (GameObject* content = world.Find(Paths::kitchenContent.name()))
    for (size_t i = content->childCount(); i-- > 0;)
      if (GameObject& floor = content->GetChild(i); floor.name == floorTemplateName && floor.activeInHierarchy())
        stations.push_back(&floor);
  return stations;
}

std::string KeysText(const std::vector<Key>& keys) {
  std::string text;
  for (const Key key : keys) text += (text.empty() ? "" : " / ") + KeyText(key);
  return text;
}

GameObject& BuildOverlay(Scene& scene, GameObject& root, Hotkeys& hotkeys) {
  const auto rows = static_cast<float>(hotkeys.table.size());
  const float rowHeight = std::min(tallestRow, (tallestPanel - panelMargin) / rows);
  const float height = panelMargin + rowHeight * rows;
  GameObject& popup = PanelParts::DimmedRoot(scene, root, Paths::keysOverlay.name());
  PanelParts::PanelFrame(scene, popup, {panelWidth, height}, "Keys", [&popup] { popup.SetActive(false); }, 32.0f);
  float y = height / 2 - 100;
  for (const Hotkey& row : hotkeys.table) {
    GameObject& line = Child(scene, "Row", popup, At(0, y));
    PaperLabel(line, "Key", At(-5, 0), 19.0f, KeysText(row.keys)).alignment = Text::Alignment::Right;
    PaperLabel(line, "Label", At(15, 0), 19.0f, row.label).alignment = Text::Alignment::Left;
    y -= rowHeight;
  }
  return popup;
}

// Four bars of `width` around the frame's rectangle, `away` outside its edges.
void Ring(Scene& scene, GameObject& frame, float away, float width, Color color) {
  const struct {
    const char* name;
    Vector2 anchorMin, anchorMax, size, pivot, offset;
  } bars[] = {
      {"Top", {0, 1}, {1, 1}, {2 * (away + width), width}, {0.5f, 0}, {0, away}},
      {"Bottom", {0, 0}, {1, 0}, {2 * (away + width), width}, {0.5f, 1}, {0, -away}},
      {"Left", {0, 0}, {0, 1}, {width, 2 * away}, {1, 0.5f}, {-away, 0}},
      {"Right", {1, 0}, {1, 1}, {width, 2 * away}, {0, 0.5f}, {away, 0}},
  };
  for (const auto& bar : bars) {
    GameObject& edge = Child(scene, bar.name, frame, At(bar.offset.x, bar.offset.y));
    auto& shape = edge.AddComponent<RectTransform>();
    shape.anchorMin = bar.anchorMin;
    shape.anchorMax = bar.anchorMax;
    shape.sizeDelta = bar.size;
    shape.pivot = bar.pivot;
    edge.AddComponent<Image>().color = color;
  }
}

// Over the focused button, drawn over its neighbours on purpose and letting every tap through.
GameObject& BuildFocusFrame(Scene& scene, GameObject& root) {
  GameObject& frame = scene.CreateObject(std::string(Paths::focusFrame.name()), &root);
  frame.AddComponent<RectTransform>();
  frame.AddComponent<Overlay>();
  Ring(scene, frame, 0.0f, ringWidth, focusLight);
  Ring(scene, frame, ringWidth, ringWidth, focusDark);
  frame.SetActive(false);
  return frame;
}

}  // namespace

Hotkeys& BuildHotkeys(Scene& scene, GameObject& world) {
  GameObject& root = scene.CreateObject(std::string(Paths::hotkeys.name()));
  root.AddComponent<Space>().pixelsPerUnit = Layout::pixelsPerUnit;
  Hotkeys& hotkeys = root.AddComponent<Hotkeys>();
  hotkeys.table = GameHotkeys();
  hotkeys.stations = [&world] { return Stations(world); };
  hotkeys.stationArea = stationTap;

  // Over the stations, letting every tap through.
  static_assert(Paths::selection.parent() == Paths::world.text && Paths::focusFrame.parent() == Paths::hotkeys.text);
  GameObject& marker = scene.CreateObject(std::string(Paths::selection.name()), &world);
  marker.AddComponent<RectTransform>();
  marker.AddComponent<Image>("SelectionFrame");
  marker.SetActive(false);
  hotkeys.marker = &marker;

  hotkeys.overlay = &BuildOverlay(scene, root, hotkeys);
  hotkeys.focusFrame = &BuildFocusFrame(scene, root);
  return hotkeys;
}
