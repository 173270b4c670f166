// The statistics panel, its button, and the graph widget's objects.
#include "scenes/StatisticsPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Graph.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/growth/StatisticsPopup.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/Theme.h"

using PanelParts::At;

namespace {
constexpr Vector2 panelSize{480.0f, 660.0f};
constexpr Vector2 graphSize{380.0f, 220.0f};
// Heights count from the popup's centre. The four rows land at 220, 170, 120 and 70, and the
// graph's title at -150 + 110 + 34 = -6, so a fifth row at 20 would crowd that title.
constexpr float rowTop = 220.0f;
constexpr float rowSpacing = 50.0f;
constexpr float axisLabelSize = 16.0f;
constexpr Color incomeLine{0.9f, 0.42f, 0.08f, 1.0f};

// A row "caption .... value" across the panel; returns the value's label.
Text& Row(Scene& scene, GameObject& popup, std::string name, std::string_view caption, float y) {
  // Caption and value sit 200 units either side of the middle, 40 short of the 480-wide panel's
  // edges. Only the caption gets its text here; the value's label goes back to the caller.
  GameObject& row = PanelParts::Child(scene, std::move(name), popup, At(0, y));
  Text& left = PanelParts::PaperLabel(row, "Caption", At(-200, 0), 22.0f, caption);
  left.alignment = Text::Alignment::Left;
  Text& value = PanelParts::PaperLabel(row, "Value", At(200, 0), 24.0f);
  value.alignment = Text::Alignment::Right;
  return value;
}
}  // namespace

// Title and axis labels are children of the graph's object, so they are placed from its centre: a
// 380 by 220 graph has its corners at ±190 and ±110. The Graph keeps plain pointers to the four
// axis labels.
Graph& BuildGraph(Scene& scene, GameObject& parent, std::string name, std::string_view title, Vector3 position, Vector2 size,
                  Color ink) {
  GameObject& object = PanelParts::Child(scene, std::move(name), parent, position);
  object.AddComponent<RectTransform>().sizeDelta = size;
  Graph& graph = object.AddComponent<Graph>();
  graph.axisColor = ink;
  const float left = -size.x / 2.0f;
  const float right = size.x / 2.0f;
  const float top = size.y / 2.0f;
  const float bottom = -size.y / 2.0f;
  PanelParts::Label(object, "Title", At(0, top + 34), 20.0f, title).color = ink;
  const auto axis = [&](const char* label, float x, float y, Text::Alignment alignment) {
    Text& text = PanelParts::Label(object, label, At(x, y), axisLabelSize);
    text.alignment = alignment;
    text.color = ink;
    return &text;
  };
  graph.yMaxText = axis("YMax", left, top + 12, Text::Alignment::Left);
  graph.yMinText = axis("YMin", left - 6, bottom, Text::Alignment::Right);
  graph.xStartText = axis("XStart", left, bottom - 14, Text::Alignment::Left);
  graph.xEndText = axis("XEnd", right, bottom - 14, Text::Alignment::Right);
  return graph;
}

void BuildStatisticsPanel(const PanelContext& context, GameObject& button) {
  Scene& scene = context.scene;
  GameObject& popup = PanelParts::PanelRoot(scene, context.canvas, Paths::statistics);
  // The component goes on the popup's parent, outside the object that is shown and hidden. Both
  // tap callbacks hold it by reference, so it must outlive them.
  StatisticsPopup& panel = popup.parent()->AddComponent<StatisticsPopup>(context.store);
  panel.popup = &popup;
  PanelParts::PanelFrame(scene, popup, panelSize, "Statistics", [&panel] { panel.Show(false); });
  panel.totalEarnedText = &Row(scene, popup, "TotalEarned", "Total earned", rowTop);
  panel.timePlayedText = &Row(scene, popup, "TimePlayed", "Time played", rowTop - rowSpacing);
  panel.floorsText = &Row(scene, popup, "Floors", "Floors", rowTop - 2 * rowSpacing);
  panel.bestIdleRateText = &Row(scene, popup, "BestIdleRate", "Best idle rate", rowTop - 3 * rowSpacing);
  // Centring the graph at x = 10 puts its left edge at -180, which leaves 60 units of panel for
  // the YMin label beside it.
  panel.incomeGraph = &BuildGraph(scene, popup, "IncomeGraph", "Income per minute, last 24 h of play", At(10, -150), graphSize,
                                  Theme::onLight.body);
  // BuildGraph's ink covers only the axes and labels, so the line's colour is set here.
  panel.incomeGraph->lineColor = incomeLine;

  PanelParts::OnTap(button, [&panel] { panel.Show(true); });
}
