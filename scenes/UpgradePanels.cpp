// The three upgrade panels: one builder, each kind with its own rows.
#include "scenes/UpgradePanels.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/StationKinds.h"
#include "game/upgrades/ElevatorPopup.h"
#include "game/upgrades/KitchenPopup.h"
#include "game/upgrades/RestaurantPopup.h"
#include "scenes/PanelParts.h"
#include "scenes/Theme.h"

namespace {

// The name becomes the object's, used in paths; the caption is what the player reads. The two can
// differ: "Transporter" is shown as "Cooks".
struct Row {
  const char* name;
  const char* caption;
};

using PanelParts::At;
using PanelParts::Box;
using PanelParts::Fit;
using PanelParts::Label;
using PanelParts::PaperLabel;

// The callback runs after the builder has returned, so it may hold only what lives as long as the
// button: the panel by reference, a loop's values by copy.
Button& TapArea(GameObject& object, std::function<void()> onTap) {
  Button& button = object.AddComponent<Button>();
  button.AddListener(std::move(onTap));
  return button;
}

// Works for the three popup types because they share the field names used here. The component sits
// on the object named by panelName, and the visible content on the popup root below it.
template <class Panel>
Panel& BuildUpgradePanel(Scene& scene, GameObject& canvas, Location kind, std::initializer_list<Row> rows) {
  GameObject& object = scene.CreateObject(StationKindOf(kind).panelName, &canvas);
  Panel& panel = object.AddComponent<Panel>();
  // Set before the upgrade button is made further down, which takes its first sprite from
  // enableSprite.
  panel.enableSprite = "UpgradeButton";
  panel.disableSprite = "UpgradeButtonDisabled";

  GameObject& popup = PanelParts::DimmedRoot(scene, object);
  panel.popup = &popup;
  panel.title = &PanelParts::PanelFrame(scene, popup, {480.0f, 640.0f}, "", [&panel] { panel.Close(); }).title;
  panel.currentLevel = &Fit(PaperLabel(popup, "CurrentLevel", At(-110, 225), 22.0f), {180.0f, 32.0f});
  panel.nextLevel = &Fit(PaperLabel(popup, "NextLevel", At(110, 225), 18.0f), {200.0f, 32.0f});
  GameObject& bar = Box(scene, popup, "LevelBar", At(0, 190), {400.0f, 24.0f}, "LevelBar");
  // The current level's fill is made after this one and is drawn over it, so this one shows only
  // where it reaches further. Both leave a 2-unit rim of the 400 by 24 bar.
  panel.nextLevelFill = Box(scene, bar, "NextLevelFill", {}, {396.0f, 20.0f}, "LevelFillNext").template GetComponent<Image>();
  panel.currentLevelFill = Box(scene, bar, "CurrentLevelFill", {}, {396.0f, 20.0f}, "LevelFill").template GetComponent<Image>();

  // Rows go down from 130 in steps of 52. Five end at -78, where the 44-high labels reach -100,
  // clear of the step buttons' top at -125; a sixth at -130 would run into them.
  float y = 130.0f;
  for (const Row& row : rows) {
    GameObject& line = scene.CreateObject(row.name, &popup);
    line.localPosition = At(0, y);
    Fit(PaperLabel(line, "Caption", At(-130, 0), 20.0f, row.caption), {150.0f, 44.0f});
    // current and next grow together, so index i in both is row i. Only the order of `rows` ties
    // an index to a working number.
    panel.current.push_back(&Fit(PaperLabel(line, "Current", At(40, 0), 22.0f), {110.0f, 44.0f}));
    Text& gain = Fit(PaperLabel(line, "Next", At(160, 0), 22.0f), {100.0f, 44.0f});
    gain.color = Theme::onLight.gain;
    panel.next.push_back(&gain);
    y -= 52.0f;
  }

  // MAX passes 0 to SelectUpgradeStep in place of a count.
  constexpr std::array<std::pair<const char*, int32_t>, 4> steps{{{"Step1", 1}, {"Step10", 10}, {"Step50", 50}, {"StepMax", 0}}};
  constexpr std::array<const char*, 4> stepTexts{"x1", "x10", "x50", "MAX"};
  for (size_t i = 0; i < steps.size(); ++i) {
    GameObject& step = Box(scene, popup, steps[i].first, At(-165.0f + 110.0f * static_cast<float>(i), -150), {100.0f, 50.0f}, "StepButton");
    PanelParts::Caption(step, "Label", {}, 22.0f, stepTexts[i]);
    const int32_t value = steps[i].second;
    TapArea(step, [&panel, value] { panel.SelectUpgradeStep(value); });
    // Same index as in steps; the handle below takes its starting place from entry 0, the x1
    // button.
    panel.selection[i] = &step;
  }
  // The marker is drawn over the step buttons and lets taps through to them.
  panel.handle = &Box(scene, popup, "Handle", panel.selection[0]->localPosition, {104.0f, 54.0f}, "StepHandle");

  GameObject& upgrade = Box(scene, popup, "Upgrade", At(-40, -240), {260.0f, 86.0f}, panel.enableSprite);
  panel.upgradeButton = upgrade.GetComponent<Image>();
  // Two lines, each in its own half of the press.
  panel.levelNumber = &Fit(Label(upgrade, "LevelNumber", At(0, 20), 22.0f), {240.0f, 32.0f});
  // The level line spans 4 to 36 and the price -38 to 2, so they stay apart inside the 86-high
  // button.
  panel.upgradePrice = &Fit(Label(upgrade, "UpgradePrice", At(0, -18), 28.0f), {240.0f, 40.0f});
  TapArea(upgrade, [&panel] { panel.Upgrade(); });
  panel.bonusDiamond = &PaperLabel(popup, "BonusDiamond", At(160, -240), 26.0f);
  panel.bonusDiamond->color = Theme::onLight.gain;
  return panel;
}

}  // namespace

// Must follow the names BuildUpgradePanel produces: panelName under the canvas, then the root
// called Popup.
std::string UpgradePanelPath(Location kind) { return std::string("Canvas/") + StationKindOf(kind).panelName + "/Popup"; }

KitchenPopup& BuildKitchenPopup(Scene& scene, GameObject& canvas) {
  return BuildUpgradePanel<KitchenPopup>(scene, canvas, Location::Kitchen,
                                         {{"Total", "Production"},
                                          {"Transporter", "Cooks"},
                                          {"Capacity", "Dishes per trip"},
                                          {"Working", "Cooking"},
                                          {"Speed", "Walking speed"}});
}

// Four rows, the last at -26, so the place of a fifth stays empty above the step buttons.
ElevatorPopup& BuildElevatorPopup(Scene& scene, GameObject& canvas) {
  return BuildUpgradePanel<ElevatorPopup>(scene, canvas, Location::Elevator,
                                          {{"Total", "Transport"},
                                           {"Load", "Load"},
                                           {"Loading", "Loading"},
                                           {"Speed", "Speed"}});
}

RestaurantPopup& BuildRestaurantPopup(Scene& scene, GameObject& canvas) {
  return BuildUpgradePanel<RestaurantPopup>(scene, canvas, Location::Restaurant,
                                            {{"Total", "Service"},
                                             {"Waiter", "Waiters"},
                                             {"LoadPerWaiter", "Load per waiter"},
                                             {"Loading", "Serving"},
                                             {"Speed", "Walking speed"}});
}
