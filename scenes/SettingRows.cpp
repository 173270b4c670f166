// The rows of the player's settings on the settings panel.
#include "scenes/SettingRows.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/production/GameManager.h"
#include "game/shell/PlayerSettings.h"
#include "scenes/PanelParts.h"

namespace {
using Choice = PlayerSettings::Choice;

constexpr std::pair<Choice, const char*> rows[] = {
    {Choice::Numbers, "Numbers"},           {Choice::ConfirmDiamonds, "ConfirmDiamonds"},
    {Choice::BatterySaver, "BatterySaver"}, {Choice::ReducedMotion, "ReducedMotion"},
    {Choice::HighContrast, "HighContrast"}, {Choice::LargeText, "LargeText"},
};
constexpr Vector2 rowSize{360.0f, 60.0f};  // at the large scale still inside the panel
// Apart by more than a row at the large scale (60 × 1.25), so enlarged rows never overlap.
constexpr float rowSpacing = 80.0f;
constexpr float labelSize = 24.0f;
}  // namespace

void AddSettingRows(Scene& scene, GameObject& panel, PlayerSettings& settings, float top) {
  float y = top;
  for (const auto& [rowChoice, name] : rows) {
    const Choice choice = rowChoice;  // a lambda captures a variable, not a structured binding
    GameObject& row = scene.CreateObject(name, &panel);
    row.localPosition = {0.0f, y, 0.0f};
    row.AddComponent<RectTransform>().sizeDelta = rowSize;
    row.AddComponent<Image>("button");
    settings.labels[static_cast<size_t>(choice)] = &PanelParts::Caption(row, "Label", {}, labelSize);
    row.AddComponent<Button>().AddListener([&settings, choice] { settings.Next(choice); });
    y -= rowSpacing;
  }
  settings.changed.Subscribe([] {
    if (GameManager* hub = GameManager::Find(); hub && hub->database) hub->ShowStationAmounts();
  });
}
