// The overview panel and its rows.
#include "scenes/OverviewPanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/managers/OverviewItem.h"
#include "game/managers/OverviewPopup.h"
#include "scenes/Layout.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

using PanelParts::At;
using PanelParts::Box;
using PanelParts::PaperLabel;
using PanelParts::PaperTitle;
using PanelParts::TextButton;

// Builds the hidden overview popup and registers the builder for its rows, which are made later by
// template name. BuildOverviewPanel hangs an OverviewPopup on the popup's parent and hands it the
// objects and names it works with; BuildRow does the same for a row through its OverviewItem. Taps
// come back through listeners into those two components. Group gives both builders a child with a
// zero-sized rectangle to gather other objects under.
GameObject& Group(Scene& scene, GameObject& parent, const char* name) {
  GameObject& group = scene.CreateObject(name, &parent);
  group.AddComponent<RectTransform>().sizeDelta = {};
  return group;
}

GameObject& BuildRow(Scene& scene, GameObject* parent) {
  GameObject& root = scene.CreateObject(overviewItemTemplateName, parent);
  root.AddComponent<RectTransform>().sizeDelta = {460.0f, 84.0f};
  root.AddComponent<Image>("OverviewRow");
  // The Boost listener below captures this component by reference, so it must live as long as the
  // button; both belong to the row's own objects.
  OverviewItem& row = root.AddComponent<OverviewItem>();
  // Two columns left of the Boost button: the station and its manager, then the manager's numbers.
  using PanelParts::Fit;
  // The columns are cut to the 460-wide row: the title runs from -222 to -10, the numbers at 65
  // from -5 to 135, and the Boost button from 148 to 220, inside the edge at 230.
  row.title = &Fit(PaperTitle(root, "Title", At(-116, 24), 20.0f), {212.0f, 26.0f});
  row.assignLayout = &Group(scene, root, "AssignLayout");
  row.avatarImage = Box(scene, *row.assignLayout, "Avatar", At(-195, -14), {44.0f, 44.0f}, "").GetComponent<Image>();
  row.skillImage = Box(scene, *row.assignLayout, "Skill", At(-150, -16), {28.0f, 28.0f}, "").GetComponent<Image>();
  row.experience = &Fit(PaperLabel(*row.assignLayout, "Experience", At(-70, -16), 18.0f), {120.0f, 24.0f});
  row.performance = &Fit(PaperLabel(*row.assignLayout, "Performance", At(65, 24), 20.0f), {140.0f, 26.0f});
  row.effective = &Fit(PaperLabel(*row.assignLayout, "Effective", At(65, 0), 16.0f), {140.0f, 22.0f});
  row.duration = &Fit(PaperLabel(*row.assignLayout, "Duration", At(65, -22), 16.0f), {140.0f, 22.0f});
  row.effective->minFontSize = row.duration->minFontSize = 12.0f;  // "-40% Upgrade Cost" in its column
  // Clear of the column even when large text grows it.
  TextButton(scene, *row.assignLayout, "Activate", "Boost", At(184, 0), {72.0f, 40.0f}, [&row] { row.ManagerActivate(); });
  // The title hangs on the row itself, outside both groups, so hiding either group leaves it
  // standing.
  row.unassignLayout = &Group(scene, root, "UnassignLayout");
  PaperLabel(*row.unassignLayout, "NoManager", At(40, -10), 18.0f, "No manager");
  return root;
}

}  // namespace

void BuildOverviewPanel(const PanelContext& context, GameObject& opener) {
  Scene& scene = context.scene;
  scene.RegisterTemplate(overviewItemTemplateName, BuildRow);
  GameObject& popup = PanelParts::PanelRoot(scene, context.canvas, Paths::overview);
  OverviewPopup& panel = popup.parent()->AddComponent<OverviewPopup>();
  PanelParts::OnTap(opener, [&panel] { panel.Show(); });
  panel.enableSprite = "ActivateAllButton";
  panel.disableSprite = "ActivateAllButtonDisabled";
  panel.overviewItemTemplate = overviewItemTemplateName;
  panel.itemSpacing = 92.0f / Layout::pixelsPerUnit;
  panel.overviewPopup = &popup;
  PanelParts::PanelFrame(scene, popup, {500.0f, 820.0f}, "Overview", [&panel] { panel.Close(); }, 32.0f);
  PaperLabel(popup, "TotalCaption", At(-150, 320), 20.0f, "Kitchens");
  panel.totalExtractionText = &PaperLabel(popup, "TotalExtraction", At(-10, 320), 24.0f);
  // The image starts with the disabled sprite, so disableSprite must be set before this line.
  GameObject& activateAll = Box(scene, popup, "ActivateAll", At(150, 320), {150.0f, 44.0f}, panel.disableSprite);
  PanelParts::Caption(activateAll, "Label", {}, 20.0f, "Boost all");
  activateAll.AddComponent<Button>().AddListener([&panel] { panel.ActiveAllManager(); });
  panel.activateButton = activateAll.GetComponent<Image>();
  panel.overviewContent = &Group(scene, popup, "Content");
  // Set while Content is still the popup's child, because ScrollList converts it afterwards. A row
  // 84 high centred here reaches up 42 from 250 to 292, the top of the scroll view.
  panel.overviewContent->localPosition = At(0, 250);
  // The rows run from under the totals to the panel's foot; more floors scroll.
  PanelParts::ScrollList(scene, *panel.overviewContent, 480.0f, 292.0f, -395.0f);
}
