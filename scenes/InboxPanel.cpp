// The inbox panel: a list of rows, each with a picture, a title, up to four reward items and a
// collect button.
#include "scenes/InboxPanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayout.h"
#include "game/data/Configuration.h"
#include "game/rewards/InboxManager.h"
#include "game/rewards/InboxRewardCollector.h"
#include "scenes/BottomBar.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

using PanelParts::At;
using PanelParts::Box;
using PanelParts::PaperLabel;
using PanelParts::Tappable;

// Assembles the inbox from a manager on its own root, a panel under the canvas and a button on the
// bottom bar. The row builder is registered as a template, and the manager gets the template's
// name and the list object to put rows under. A row carries its own InboxRewardCollector, wired
// here to the pictures, texts and button it works with. Taps go from the bar button and the close
// button to the manager's Show, and from a row's button to that row's collector.
constexpr int itemSlots = 4;        // reward items a row shows; an entry with more pays them all
constexpr float rowSpacing = 1.3f;  // world units between two rows

GameObject& BuildInboxRow(Scene& scene, GameObject* parent) {
  GameObject& row = scene.CreateObject(inboxRowTemplateName, parent);
  row.AddComponent<RectTransform>().sizeDelta = {440.0f, 120.0f};
  row.AddComponent<Image>("InboxRow");
  if (parent)
    if (auto* list = parent->GetComponent<VerticalLayout>()) row.localPosition.y = list->RowY(parent->childCount() - 1);
  InboxRewardCollector& collector = row.AddComponent<InboxRewardCollector>();
  collector.rewardImg = Box(scene, row, "Picture", At(-180, 20), {56.0f, 56.0f}, "").GetComponent<Image>();
  // Between the picture and the row's right end, over the rewards: two lines for a long title.
  collector.txtTitle = &PanelParts::Within(PanelParts::PaperTitle(row, "Title", At(32, 30), 15.0f), {340.0f, 44.0f});
  GameObject& rewards = PanelParts::Child(scene, "Rewards", row, At(-120, -22));
  for (int i = 0; i < itemSlots; ++i) {
    GameObject& slot = PanelParts::Child(scene, "Slot", rewards, At(static_cast<float>(i) * 70.0f, 0));
    Box(scene, slot, "Picture", At(-16, 0), {30.0f, 30.0f}, "");
    PaperLabel(slot, "Amount", At(18, 0), 16.0f);
    slot.SetActive(false);
  }
  collector.rewardParent = &rewards;
  GameObject& collect = Tappable(scene, row, "Collect", At(165, -22), {96.0f, 44.0f}, "CollectButton",
                                 [&collector] { collector.CollectRewardBtnPress(); });
  PanelParts::Caption(collect, "Label", {}, 18.0f, "Collect");
  collector.btnCollect = collect.GetComponent<Button>();
  return row;
}

}  // namespace

void BuildInboxPanel(const PanelContext& context, GameObject& button) {
  Scene& scene = context.scene;
  InboxManager& inbox = scene.CreateObject("InboxManager").AddComponent<InboxManager>(context.store, context.configuration.rewards);
  scene.RegisterTemplate(inboxRowTemplateName, BuildInboxRow);
  inbox.listObj = inboxRowTemplateName;

  GameObject& popup = PanelParts::PanelRoot(scene, context.canvas, Paths::inbox);
  inbox.popup = &popup;
  PanelParts::PanelFrame(scene, popup, {480.0f, 760.0f}, "Inbox", [&inbox] { inbox.Show(false); });
  GameObject& content = PanelParts::Child(scene, "Content", popup, At(0, 250));
  content.AddComponent<RectTransform>().sizeDelta = {440.0f, 120.0f};  // the first row's place
  content.AddComponent<VerticalLayout>().spacing = rowSpacing;
  inbox.listParent = &content;
  PanelParts::ScrollList(scene, content, 460.0f, 310.0f, -365.0f);

  PanelParts::OnTap(button, [&inbox] { inbox.Show(true); });
  inbox.notify = button.Find(BottomBar::markerName);
}
