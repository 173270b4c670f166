// The manager panel, its rows and the sale dialog.
#include "scenes/ManagerPanels.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/managers/ManagerItem.h"
#include "game/managers/ManagerPopup.h"
#include "game/managers/SellManagerPopup.h"
#include "scenes/Layout.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

using PanelParts::At;
using PanelParts::Box;
using PanelParts::PaperLabel;
using PanelParts::TextButton;

// Builds one row for the template registered below. The row's ManagerItem is created before its
// children, since the button callbacks capture it by reference and its fields are filled with
// pointers to the pictures and labels as they are made.
GameObject& BuildItem(Scene& scene, GameObject* parent) {
  GameObject& root = scene.CreateObject(managerItemTemplateName, parent);
  root.AddComponent<RectTransform>().sizeDelta = {460.0f, 100.0f};
  root.AddComponent<Image>("ManagerRow");
  ManagerItem& item = root.AddComponent<ManagerItem>();
  item.avatarImage = Box(scene, root, "Avatar", At(-185, 0), {70.0f, 70.0f}, "").GetComponent<Image>();
  item.skillImage = Box(scene, root, "Skill", At(-120, 22), {40.0f, 40.0f}, "").GetComponent<Image>();
  item.experienceText = &PaperLabel(root, "Experience", At(-40, 25), 22.0f);
  item.effectiveText = &PaperLabel(root, "Effective", At(20, -2), 18.0f);
  item.durationText = &PaperLabel(root, "Duration", At(20, -28), 18.0f);

  // Both button sets are built for every row and use the same two spots, (170, 22) and (170, -22),
  // so the two layouts must not be active together. Neither layout is moved from the row's origin,
  // so the buttons' positions count from the row's centre.
  item.assignedLayout = &scene.CreateObject("AssignedLayout", &root);
  TextButton(scene, *item.assignedLayout, "Unassign", "Unassign", At(170, 22), {100.0f, 38.0f}, [&item] { item.Unassign(); });
  TextButton(scene, *item.assignedLayout, "Activate", "Boost", At(170, -22), {100.0f, 38.0f}, [&item] { item.Activate(); });
  // Selling is offered to idle managers only: a working one keeps its slot.
  item.unassignLayout = &scene.CreateObject("UnassignLayout", &root);
  TextButton(scene, *item.unassignLayout, "Assign", "Assign", At(170, 22), {100.0f, 38.0f}, [&item] { item.Assign(); });
  TextButton(scene, *item.unassignLayout, "Sell", "Sell", At(170, -22), {100.0f, 38.0f}, [&item] { item.Sell(); });
  return root;
}

// Puts the dialog's component on the popup's parent and hands it the popup with the pictures and
// labels to fill in. The paper is a plain box here, not a PanelFrame with its title and close
// callback.
SellManagerPopup& BuildSellDialog(Scene& scene, GameObject& canvas) {
  GameObject& popup = PanelParts::PanelRoot(scene, canvas, Paths::sellManager);
  SellManagerPopup& dialog = popup.parent()->AddComponent<SellManagerPopup>();
  PanelParts::Box(scene, popup, std::string(PanelParts::framePaper), {}, {420.0f, 460.0f}, "panel");
  dialog.popup = &popup;
  dialog.avatarImage = Box(scene, popup, "Avatar", At(-120, 140), {90.0f, 90.0f}, "").GetComponent<Image>();
  dialog.skillIamge = Box(scene, popup, "Skill", At(-40, 160), {44.0f, 44.0f}, "").GetComponent<Image>();
  dialog.experience = &PaperLabel(popup, "Experience", At(60, 160), 26.0f);
  dialog.effective = &PaperLabel(popup, "Effective", At(0, 80), 22.0f);
  dialog.duration = &PaperLabel(popup, "Duration", At(0, 45), 22.0f);
  PaperLabel(popup, "PriceCaption", At(0, 0), 20.0f, "Hired for");
  dialog.price = &PaperLabel(popup, "Price", At(0, -30), 28.0f);
  // The flag picks the sale: false for half the price, true for the full price by video. The
  // buttons span x -190 to -10 and 10 to 190, inside the paper's edges at -210 and 210.
  TextButton(scene, popup, "SellHalf", "Sell for half", At(-100, -120), {180.0f, 60.0f}, [&dialog] { dialog.Sell(false); });
  TextButton(scene, popup, "SellFull", "Full price: video", At(100, -120), {180.0f, 60.0f}, [&dialog] { dialog.Sell(true); });
  Button& cancel = TextButton(scene, popup, "Cancel", "Cancel", At(0, -190), {160.0f, 50.0f}, [&dialog] { dialog.Cancel(); });
  // With no close button on the frame, this is the one button that leaves without selling, so it
  // carries the cancel flag.
  cancel.cancel = true;
  return dialog;
}

}  // namespace

// The panel's component is created before the frame and the buttons because their callbacks
// capture it by reference. It must therefore live as long as they do.
ManagerPopup& BuildManagerPanels(Scene& scene, GameObject& canvas) {
  scene.RegisterTemplate(managerItemTemplateName, BuildItem);
  GameObject& popup = PanelParts::PanelRoot(scene, canvas, Paths::managers);
  ManagerPopup& panel = popup.parent()->AddComponent<ManagerPopup>();
  // The panel gets the template's name, not a row, so this must be the name registered above.
  panel.managerItem = managerItemTemplateName;
  panel.enableSprite = "HireButton";
  panel.disableSprite = "HireButtonDisabled";
  // Converted from canvas to world units: 110 / 100 = 1.1. Rows are 100 high, which leaves a gap
  // of 10 canvas units between them.
  panel.itemSpacing = 110.0f / Layout::pixelsPerUnit;
  panel.targetPopup = &popup;
  PanelParts::PanelFrame(scene, popup, {500.0f, 780.0f}, "Managers", [&panel] { panel.Close(); });
  PaperLabel(popup, "Working", At(-150, 285), 22.0f, "At work");
  panel.assignContent = &scene.CreateObject("AssignContent", &popup);
  // A row of height 100 centred here spans y 270 down to 170, between the two headers at 285 and
  // 150.
  panel.assignContent->localPosition = At(0, 220);
  PaperLabel(popup, "Idle", At(-150, 150), 22.0f, "Waiting");
  panel.unassignContent = &scene.CreateObject("UnassignContent", &popup);
  panel.unassignContent->localPosition = At(0, 75);
  // The waiting managers run from under their header to above the hire buttons; more scroll.
  PanelParts::ScrollList(scene, *panel.unassignContent, 480.0f, 125.0f, -285.0f);

  // Starts with the disabled picture, so disableSprite has to be set before this line. The panel
  // keeps the image next to both sprite names, apart from the button added below.
  GameObject& hire = Box(scene, popup, "Hire", At(-110, -330), {220.0f, 80.0f}, panel.disableSprite);
  panel.hireManagerButton = hire.GetComponent<Image>();
  PanelParts::Caption(hire, "Label", At(0, 16), 22.0f, "Hire");
  panel.managerPriceText = &PanelParts::Caption(hire, "ManagerPriceText", At(0, -16), 26.0f);
  // The flag tells the two ways of hiring apart: false for this priced button, true for the video
  // one.
  hire.AddComponent<Button>().AddListener([&panel] { panel.HireManager(false); });
  panel.hireSpecialButton =
      &TextButton(scene, popup, "HireSpecial", "Hire by video", At(120, -330), {200.0f, 80.0f}, [&panel] { panel.HireManager(true); })
           .gameObject();
  // Centred 60 above the hire button's centre, the hand overlaps the button's top edge by 10. It
  // starts hidden, and the panel keeps the pointer to reach it later.
  panel.tutorial_6 = &Box(scene, popup, "Tutorial6", At(-110, -270), {60.0f, 60.0f}, "TutorialHand");
  panel.tutorial_6->SetActive(false);

  panel.sellManager = &BuildSellDialog(scene, canvas);
  return panel;
}
