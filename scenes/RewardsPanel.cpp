// The rewards panel: "Day N" slots above, "N Min" slots below, six to a row, each with its title,
// picture, amount, claim button, claimed mark and veil; the play-time countdown in the panel and on
// the bar button.
#include "scenes/RewardsPanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Configuration.h"
#include "game/rewards/RewardCollector.h"
#include "game/rewards/RewardManager.h"
#include "scenes/BottomBar.h"
#include "scenes/Layout.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

using PanelParts::At;
using PanelParts::Box;
using PanelParts::Label;
using PanelParts::PaperLabel;

constexpr int columns = 6;
constexpr float slotWidth = 78.0f;   // canvas units
constexpr float slotHeight = 78.0f;
constexpr float slotPitch = 82.0f;   // from one slot's centre to the next, across and down

// A slot placed in its list's grid by its place among the list's children.
GameObject& BuildRewardSlot(Scene& scene, GameObject* parent) {
  GameObject& slot = scene.CreateObject(rewardSlotTemplateName, parent);
  const size_t index = parent ? parent->childCount() - 1 : 0;
  slot.localPosition = At((static_cast<float>(index % columns) - (columns - 1) / 2.0f) * slotPitch,
                          -static_cast<float>(index / columns) * slotPitch);
  slot.AddComponent<RectTransform>().sizeDelta = {slotWidth, slotHeight};
  RewardCollector& collector = slot.AddComponent<RewardCollector>();
  collector.active = {"RewardSlot", "RewardSlotReached"};
  collector.rc = &slot.AddComponent<Image>(collector.active[0]);
  collector.txtLable = &PaperLabel(slot, "Title", At(0, 29), 13.0f);
  collector.imgReward = Box(scene, slot, "Picture", At(0, 9), {26.0f, 26.0f}, "").GetComponent<Image>();
  collector.txtAmount = &PaperLabel(slot, "Amount", At(0, -12), 12.0f);
  GameObject& veil = Box(scene, slot, "Veil", {}, {slotWidth, slotHeight}, "dim");
  veil.GetComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.45f};
  collector.fade = &veil;
  collector.collected = &Box(scene, slot, "Claimed", At(0, 4), {40.0f, 40.0f}, "RewardClaimed");
  // The button is bound by the slot when it starts.
  GameObject& claim = Box(scene, slot, "Claim", At(0, -28), {60.0f, 18.0f}, "CollectButton");
  claim.AddComponent<Button>();
  PanelParts::Caption(claim, "Label", {}, 12.0f, "Claim");
  collector.btnCollect = claim.GetComponent<Button>();
  return slot;
}

}  // namespace

void BuildRewardsPanel(const PanelContext& context, GameObject& button) {
  Scene& scene = context.scene;
  RewardManager& rewards =
      scene.CreateObject("RewardManager").AddComponent<RewardManager>(context.store, context.configuration.rewards);
  scene.RegisterTemplate(rewardSlotTemplateName, BuildRewardSlot);
  rewards.rewardCollectobj = rewardSlotTemplateName;

  GameObject& popup = PanelParts::PanelRoot(scene, context.canvas, Paths::rewards);
  rewards.popup = &popup;
  PanelParts::PanelFrame(scene, popup, {520.0f, 850.0f}, "Rewards", [&rewards] { rewards.Show(false); }, 30.0f);
  PaperLabel(popup, "DailyTitle", At(0, 352), 20.0f, "Daily");
  rewards.parentListDR = &PanelParts::Child(scene, "Daily", popup, At(0, 300));
  PaperLabel(popup, "PlayTimeTitle", At(-60, -112), 20.0f, "Play time");
  rewards.txtPanelTime = &PaperLabel(popup, "Time", At(80, -112), 20.0f);
  rewards.parentListPTR = &PanelParts::Child(scene, "PlayTime", popup, At(0, -164));

  PanelParts::OnTap(button, [&rewards] { rewards.Show(true); });
  rewards.iconDotDailyReward = button.Find(BottomBar::markerName);
  // The countdown on the gift, left of the markers in the button's top-right corner.
  Text& iconTime = PanelParts::Fit(PanelParts::Outlined(Label(button, "Time", At(-8, 4), 13.0f)), {46.0f, 18.0f});
  iconTime.minFontSize = 12.0f;
  rewards.txtIconTime = &iconTime;
  // The play-time marker sits beside the daily one.
  GameObject& playTimeDot = Box(scene, button, "PlayTimeMarker", At(Layout::barMarkerX, Layout::barMarkerY - 22.0f),
                                {18.0f, 18.0f}, "Badge");
  playTimeDot.SetActive(false);
  rewards.iconDotPlayTime = &playTimeDot;
}
