// The boost status, the boost and inventory panels, the inventory rows and the offline panel.
#include "scenes/BoostPanels.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"
#include "game/boosts/BoostManager.h"
#include "game/boosts/Inventory.h"
#include "game/boosts/InventoryItem.h"
#include "game/growth/OfflinePopup.h"
#include "scenes/Layout.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

// Queue places built on the opener, and so the length of BoostManager's boostItem list after the
// build.
constexpr int boostSlots = 4;
constexpr float rowSpacing = 0.8f;  // world units between two inventory rows

// The pictures of the item values the shop sells.
const std::vector<std::pair<int32_t, const char*>> itemPictures{{2, "BoostItem2"}, {3, "BoostItem3"}, {5, "BoostItem5"}};

using PanelParts::At;
using PanelParts::Box;
using PanelParts::Label;
using PanelParts::PaperLabel;
using PanelParts::PanelRoot;
using PanelParts::Tappable;

// Template builder: the scene calls it by the name registered in BuildInventory. The parent may be
// null, and then the row keeps its default position.
GameObject& BuildInventoryRow(Scene& scene, GameObject* parent) {
  GameObject& row = scene.CreateObject(inventoryItemTemplateName, parent);
  row.AddComponent<RectTransform>().sizeDelta = {420.0f, 70.0f};
  // The new row is already counted among the children, so its own index is the count minus one:
  // the first row gets index 0, the third index 2.
  if (parent)
    if (auto* list = parent->GetComponent<VerticalLayout>()) row.localPosition.y = list->RowY(parent->childCount() - 1);
  InventoryItem& item = row.AddComponent<InventoryItem>();
  // Built with an empty sprite name, as the picture depends on the item that the row will stand
  // for.
  item.itemIcon = Box(scene, row, "Icon", At(-150, 0), {60.0f, 60.0f}, "").GetComponent<Image>();
  item.itemValue = &PaperLabel(row, "Value", At(-40, 0), 24.0f);
  item.itemCount = &PaperLabel(row, "Count", At(50, 0), 20.0f);
  // The tap captures the component on this row, so each row uses its own item.
  GameObject& use = Tappable(scene, row, "Use", At(150, 0), {100.0f, 50.0f}, "UseButton", [&item] { item.Use(); });
  PanelParts::Caption(use, "Label", {}, 22.0f, "Use");
  return row;
}

}  // namespace

namespace {

// The boost queue's status on its opener: the multiplier, the time left and the queued boosts.
void BuildBoostStatus(Scene& scene, GameObject& status, BoostManager& boosts) {
  status.SetActive(false);  // until the boost queue has its numbers
  boosts.enablePanel = &status;
  // The multiplier has its own object so that it can be hidden while the remaining time beside it
  // stays.
  GameObject& multiplier = scene.CreateObject("Multiplier", &status);
  multiplier.localPosition = At(-45, 0);
  boosts.mainScreenEffectiveGroup = &multiplier;
  boosts.mainScreenEffective = &PanelParts::Outlined(Label(multiplier, "Value", {}, 22.0f));  // over the lightning
  boosts.mainScreenRemaining = &Label(status, "Remaining", At(30, 0), 20.0f);
  for (int i = 0; i < boostSlots; ++i) {
    GameObject& slot = scene.CreateObject("Slot", &status);
    // Slots run to the right from the first place: slot 0 stands on it, slot 2 two spacings
    // further.
    slot.localPosition = Layout::boostFirstSlot + Vector3{Layout::boostSlotSpacing * static_cast<float>(i), 0.0f, 0.0f};
    Box(scene, slot, "Frame", {}, {Layout::boostSlotSize, Layout::boostSlotSize}, "BoostSlot");
    // Made after the frame, so it is drawn over it; being 4 units smaller, it leaves a rim of 2 on
    // each side.
    Box(scene, slot, "Icon", {}, {Layout::boostSlotSize - 4.0f, Layout::boostSlotSize - 4.0f}, "");
    slot.SetActive(false);
    // Pushed from left to right, so an index in boostItem is also the slot's place in the row.
    boosts.boostItem.push_back(&slot);
  }
  // The pair is turned round here: spriteBoost takes the sprite first and then the value, while
  // the inventory's itemSprite takes the value first. Both are filled from one table, so a new
  // item value needs one entry there.
  for (const auto& [value, sprite] : itemPictures) boosts.spriteBoost.push_back({sprite, value});
}

}  // namespace

// Builds the component without its panel: BuildInventoryPanel later supplies `popup` and
// `itemContent`, once there is a canvas.
Inventory& BuildInventory(Scene& scene) {
  Inventory& inventory = scene.CreateObject("Inventory").AddComponent<Inventory>();
  inventory.itemSlot = inventoryItemTemplateName;
  for (const auto& [value, sprite] : itemPictures) inventory.itemSprite.push_back({value, sprite});
  // Registered under the same name that itemSlot holds; if the two differed, the inventory would
  // ask for a template the scene does not know.
  scene.RegisterTemplate(inventoryItemTemplateName, BuildInventoryRow);
  return inventory;
}

void BuildBoostPanel(const PanelContext& context, GameObject& opener) {
  Scene& scene = context.scene;
  BoostManager& boosts = context.boosts;
  BuildBoostStatus(scene, opener, boosts);
  // The taps capture the manager itself and not the context, which the scene's builder passes as a
  // temporary that is gone long before the first tap.
  PanelParts::OnTap(opener, [&boosts] { boosts.ShowPopup(true); });
  GameObject& boostPopup = PanelRoot(scene, context.canvas, Paths::boost);
  boosts.targetPopup = &boostPopup;
  PanelParts::PanelFrame(scene, boostPopup, {460.0f, 420.0f}, "Income boost", [&boosts] { boosts.ShowPopup(false); });
  boosts.boostBorder = Box(scene, boostPopup, "Border", At(0, 60), {420.0f, 60.0f}, "BoostBorder").GetComponent<Image>();
  GameObject& effect = scene.CreateObject("Effect", &boostPopup);
  effect.localPosition = At(0, 60);
  // Starts switched off; BoostManager holds it as boostVFX to turn it on.
  effect.SetActive(false);
  boosts.boostVFX = &effect;
  boosts.boostDescription = &PaperLabel(boostPopup, "Description", At(0, 110), 22.0f);
  GameObject& bar = Box(scene, boostPopup, "Bar", At(0, 60), {400.0f, 24.0f}, "LevelBar");
  // The next fill is made before the current one, so the current fill covers it and just the part
  // beyond shows. Both are 4 units smaller than the bar, which leaves a rim of 2.
  boosts.nextBoostFill = Box(scene, bar, "NextFill", {}, {396.0f, 20.0f}, "LevelFillNext").GetComponent<Image>();
  boosts.currentBoostFill = Box(scene, bar, "CurrentFill", {}, {396.0f, 20.0f}, "LevelFill").GetComponent<Image>();
  GameObject& watch = Tappable(scene, boostPopup, "WatchAd", At(0, -80), {260.0f, 80.0f}, "VideoButton", [&boosts] { boosts.WatchAdBoost(); });
  // Right of the press's play mark.
  PanelParts::Fit(Label(watch, "Label", At(20, 0), 26.0f, "Watch video"), {200.0f, 80.0f});
}

void BuildInventoryPanel(const PanelContext& context, GameObject& opener) {
  Scene& scene = context.scene;
  BoostManager& boosts = context.boosts;
  Inventory& inventory = context.inventory;
  PanelParts::OnTap(opener, [&inventory] { inventory.Show(true); });
  GameObject& inventoryPopup = PanelRoot(scene, context.canvas, Paths::items);
  inventory.popup = &inventoryPopup;
  PanelParts::PanelFrame(scene, inventoryPopup, {460.0f, 600.0f}, "Items", [&inventory] { inventory.Show(false); });
  // These two labels stand on the inventory's panel but belong to the BoostManager, because they
  // show the running boost and not the items.
  boosts.inventoryEffective = &PaperLabel(inventoryPopup, "Effective", At(-100, 200), 26.0f);
  boosts.inventoryRemaining = &PaperLabel(inventoryPopup, "Remaining", At(100, 200), 22.0f);
  GameObject& content = scene.CreateObject("Content", &inventoryPopup);
  content.localPosition = At(0, 130);
  content.AddComponent<RectTransform>().sizeDelta = {420.0f, 70.0f};  // the first row's place
  // BuildInventoryRow looks for this layout on its parent to place a row; without it the rows
  // would all lie on top of each other.
  content.AddComponent<VerticalLayout>().spacing = rowSpacing;
  inventory.itemContent = &content;
  PanelParts::ScrollList(scene, content, 440.0f, 166.0f, -285.0f);
}

OfflinePopup& BuildOfflinePanel(Scene& scene, GameObject& canvas, BoostManager& boosts, const Configuration& configuration) {
  // The two buttons are created directly under the panel with just the last part of their paths,
  // so a path moved elsewhere must stop the build instead of leaving look-ups that find nothing.
  static_assert(Paths::offlineCollect.up() == Paths::offline && Paths::offlineDouble.up() == Paths::offline);
  GameObject& offlinePopup = PanelRoot(scene, canvas, Paths::offline);
  // The component sits on the panel's parent, so hiding the panel leaves its object active.
  OfflinePopup& offline = offlinePopup.parent()->AddComponent<OfflinePopup>();
  offline.popup = &offlinePopup;
  offline.config = &configuration;
  offline.boostManager = &boosts;
  // No close action is passed here, unlike for the boost and inventory panels: the player answers
  // with Collect or x2.
  PanelParts::PanelFrame(scene, offlinePopup, {480.0f, 560.0f}, "While you were away", {}, 32.0f);
  offline.offlineCash = &PaperLabel(offlinePopup, "OfflineCash", At(-110, 160), 34.0f);
  offline.rewardedCash = &PaperLabel(offlinePopup, "RewardedCash", At(110, 160), 34.0f);
  // Pairs each object name with the OfflinePopup field that receives its label; a further line of
  // text needs one more pair and no other code.
  constexpr std::pair<const char*, Text* OfflinePopup::*> lines[] = {
      {"Away", &OfflinePopup::awayLine},       {"Rate", &OfflinePopup::rateLine},
      {"Factors", &OfflinePopup::factorsLine}, {"RanOut", &OfflinePopup::ranOutLine},
      {"Earlier", &OfflinePopup::earlierLine}};
  // The five lines step down by 34 from 90: 90, 56, 22, -12 and -46, which keeps them above the
  // buttons at -200.
  float y = 90.0f;
  for (const auto& [name, field] : lines) {
    offline.*field = &PaperLabel(offlinePopup, name, At(0, y), 18.0f);
    y -= 34.0f;
  }
  GameObject& collect = Tappable(scene, offlinePopup, std::string(Paths::offlineCollect.name()), At(-110, -200), {200.0f, 80.0f}, "CollectButton",
                                 [&offline] { offline.Close(1); });
  PanelParts::Caption(collect, "Label", {}, 26.0f, "Collect");
  GameObject& twice = Tappable(scene, offlinePopup, std::string(Paths::offlineDouble.name()), At(110, -200), {200.0f, 80.0f}, "VideoButton",
                               [&offline] { offline.DoubleReward(); });
  PanelParts::Caption(twice, "Label", {}, 26.0f, "x2");
  return offline;
}
