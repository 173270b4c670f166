// The meta panels' table, and the two passes that build their buttons and then the panels.
#include "scenes/PanelRegistry.h"

#include <array>
#include <cassert>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "scenes/BoostPanels.h"
#include "scenes/BottomBar.h"
#include "scenes/ChestPanel.h"
#include "scenes/FreeDiamondPanel.h"
#include "scenes/GrowthObjects.h"
#include "scenes/InboxPanel.h"
#include "scenes/OverviewPanel.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/PlacedLabel.h"
#include "scenes/RewardsPanel.h"
#include "scenes/ShopPanel.h"
#include "scenes/StatisticsPanel.h"

namespace {

using Layout::BarSlot;

// Holds one row per meta panel and builds the scene from it in two passes. BuildPanelOpeners makes
// the buttons in row order, and BuildMetaPanels later hands each row's builder the button at the
// same index. The caller keeps the vector between the passes, so its order must not change. Adding
// a row means raising the array's size too.
constexpr std::array<PanelRow, 10> rows{{
    {"Overview", Paths::overview, Paths::overviewButton, Layout::overviewButton, "", U'o', BuildOverviewPanel},
    {"Boosts", Paths::boost, Paths::boostButton, Layout::boostStatus, "", U'b', BuildBoostPanel},
    {"Items", Paths::items, Paths::itemsButton, Layout::inventoryButton, "Items", U'i', BuildInventoryPanel},
    {"Heroes", Paths::heroes, Paths::heroesButton, Layout::heroesButton, "Heroes", U'h', BuildHeroesPanel},
    // In the top bar beside the diamonds, left of the settings button and clear of the stations.
    {"Free diamonds", Paths::freeDiamond, Paths::freeDiamondButton, Layout::freeDiamondButton, "Free", U'f', BuildFreeDiamondPanel},
    {"Shop", Paths::shop, Paths::shopButton, BarSlot::Shop, "Shop", U's', BuildShopPanel},
    {"Rewards", Paths::rewards, Paths::rewardsButton, BarSlot::Rewards, "Rewards", U'r', BuildRewardsPanel},
    {"Chests", Paths::chests, Paths::chestsButton, BarSlot::Chests, "Chests", U'k', BuildChestPanel},
    {"Inbox", Paths::inbox, Paths::inboxButton, BarSlot::Inbox, "Inbox", U'n', BuildInboxPanel},
    {"Statistics", Paths::statistics, Paths::statisticsButton, BarSlot::Statistics, "Stats", U't', BuildStatisticsPanel},
}};

// The opener's path supplies everything but the position: "Canvas/BottomBar/ShopButton" is looked
// up as the parent "Canvas/BottomBar", and "ShopButton" serves as both object name and picture
// name.
GameObject& BuildOpener(Scene& scene, const PanelRow& row) {
  const ScenePath path = row.opener;
  GameObject* parent = scene.Find(path.parent());
  assert(parent && "a panel's button is built after its parent");
  const std::string name(path.name());
  if (const auto* slot = std::get_if<BarSlot>(&row.place)) return BottomBar::AddButton(scene, *parent, *slot, name, name, row.caption);
  // The variant has two alternatives, so once the slot test has failed this get finds a Place; a
  // third alternative would need its own branch above.
  const auto& place = std::get<Layout::Place>(row.place);
  GameObject& button = PanelParts::Box(scene, *parent, name, place.centre, place.size, name);
  // Left without a listener, because the panel it opens does not exist yet. The builder's OnTap
  // finds this Button and adds to it.
  button.AddComponent<Button>();
  if (!row.caption.empty()) PlacedLabel::Caption(button, row.caption);
  return button;
}

}  // namespace

// The span views an array with static storage, so callers may keep it.
std::span<const PanelRow> MetaPanels() { return rows; }

// The pointers do not own the buttons, which belong to the scene; they must still exist when the
// panels are built.
std::vector<GameObject*> BuildPanelOpeners(Scene& scene) {
  std::vector<GameObject*> openers;
  for (const PanelRow& row : rows) openers.push_back(&BuildOpener(scene, row));
  return openers;
}

void BuildMetaPanels(const PanelContext& context, const std::vector<GameObject*>& openers) {
  // The loop indexes openers by row without a bounds check, so the two must be equally long.
  assert(openers.size() == rows.size());
  for (size_t i = 0; i < rows.size(); ++i) rows[i].build(context, *openers[i]);
}
