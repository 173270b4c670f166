// The chest panel: five cards along the top (picture and countdown each), and under them the chest
// on display with its name, picture, time left, reward rows, and the claim and watch-video buttons.
#include "scenes/ChestPanel.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"
#include "game/data/Configuration.h"
#include "game/rewards/ChestCollector.h"
#include "game/rewards/ChestManager.h"
#include "scenes/BottomBar.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

using PanelParts::At;
using PanelParts::Box;
using PanelParts::Label;
using PanelParts::PaperLabel;

constexpr float cardSpacing = 96.0f;   // canvas units between two cards' centres
constexpr float rowSpacing = 0.56f;    // world units between two reward rows

// A reward row: a background, the item's picture (second child) and its amount (third child).
GameObject& BuildChestRow(Scene& scene, GameObject* parent) {
  GameObject& row = scene.CreateObject(chestRowTemplateName, parent);
  row.AddComponent<RectTransform>().sizeDelta = {300.0f, 50.0f};
  Box(scene, row, "Back", {}, {300.0f, 50.0f}, "chest_reward_row");
  Box(scene, row, "Picture", At(-100, 0), {36.0f, 36.0f}, "");
  PaperLabel(row, "Amount", At(30, 0), 22.0f);
  return row;
}

ChestCollector& BuildCard(Scene& scene, GameObject& cards, ChestType chest, float x, const std::string& background) {
  GameObject& card = Box(scene, cards, ChestManager::NameOf(chest), At(x, 0), {92.0f, 130.0f}, background);
  ChestCollector& collector = card.AddComponent<ChestCollector>();
  collector.chestType = chest;
  collector.chestCardImg = card.GetComponent<Image>();
  collector.btnChestClick = &card.AddComponent<Button>();
  static constexpr std::array<const char*, chestKinds> pictures{"chest_bronze", "chest_silver", "chest_gold",
                                                                "chest_diamond", "chest_legendary"};
  collector.chestImg =
      Box(scene, card, "Picture", At(0, 18), {64.0f, 64.0f}, pictures[static_cast<size_t>(chest)]).GetComponent<Image>();
  // The longest countdown ("23h : 59m : 59s") across the card's strip, as large as it fits.
  collector.timeRemain = &PanelParts::Fit(PaperLabel(card, "Time", At(0, -44), 12.0f), {88.0f, 20.0f});
  collector.timeRemain->minFontSize = 10.0f;
  PaperLabel(card, "Name", At(0, -20), 13.0f, ChestManager::NameOf(chest));
  return collector;
}

}  // namespace

void BuildChestPanel(const PanelContext& context, GameObject& button) {
  Scene& scene = context.scene;
  ChestManager& chests =
      scene.CreateObject("ChestManager").AddComponent<ChestManager>(context.store, context.configuration.rewards.chests);
  scene.RegisterTemplate(chestRowTemplateName, BuildChestRow);
  chests.chestListObj = chestRowTemplateName;
  chests.chestSP = {"chest_card", "chest_card_selected"};

  GameObject& popup = PanelParts::PanelRoot(scene, context.canvas, Paths::chests);
  chests.popup = &popup;
  PanelParts::PanelFrame(scene, popup, {500.0f, 800.0f}, "Chests", [&chests] { chests.Show(false); });

  GameObject& cards = PanelParts::Child(scene, "Cards", popup, At(0, 230));
  std::array<ChestCollector*, chestKinds> made{};
  for (int32_t i = 0; i < chestKinds; ++i)
    made[static_cast<size_t>(i)] = &BuildCard(scene, cards, static_cast<ChestType>(i), cardSpacing * static_cast<float>(i - 2),
                                             chests.chestSP[0]);
  chests.bronze = made[0];
  chests.silver = made[1];
  chests.gold = made[2];
  chests.diamond = made[3];
  chests.legendary = made[4];

  // The chest on display, hidden until a card is tapped.
  static_assert(Paths::chestDisplay.up() == Paths::chests && Paths::chestClaim.up() == Paths::chestDisplay &&
                Paths::chestWatch.up() == Paths::chestDisplay);
  GameObject& display = PanelParts::Child(scene, std::string(Paths::chestDisplay.name()), popup, At(0, -60));
  chests.showingChestPanel = &display;
  chests.selectedChestImg = Box(scene, display, "Picture", At(0, 115), {120.0f, 120.0f}, "").GetComponent<Image>();
  chests.chestName = &PanelParts::PaperTitle(display, "Name", At(0, 35), 28.0f);
  chests.remainTime = &PaperLabel(display, "Time", At(0, 0), 20.0f);
  GameObject& rewards = PanelParts::Child(scene, "Rewards", display, At(0, -45));
  rewards.AddComponent<RectTransform>().sizeDelta = {300.0f, 50.0f};  // the first row's place
  rewards.AddComponent<VerticalLayout>().spacing = rowSpacing;
  chests.listParent = &rewards;
  GameObject& claim = Box(scene, display, std::string(Paths::chestClaim.name()), At(0, -280), {200.0f, 70.0f}, "CollectButton");
  PanelParts::Caption(claim, "Label", {}, 22.0f, "Claim");
  chests.btnClaimReward = &claim.AddComponent<Button>();
  GameObject& watch = Box(scene, display, std::string(Paths::chestWatch.name()), At(0, -280), {200.0f, 70.0f}, "VideoButton");
  // Right of the press's play mark.
  PanelParts::Fit(Label(watch, "Label", At(15, 0), 20.0f, "-" + std::to_string(chests.deductTimeInMin) + " min"), {140.0f, 70.0f});
  chests.btnWatchAd = &watch.AddComponent<Button>();
  claim.SetActive(false);
  display.SetActive(false);

  PanelParts::OnTap(button, [&chests] { chests.Show(true); });
  chests.notify = button.Find(BottomBar::markerName);
}
