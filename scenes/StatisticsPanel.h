// Builds the statistics panel and its top-bar button into the game scene's canvas, and the graph
// widget with its axis labels (also used for the headless run's plot). Object paths:
//   Canvas/BottomBar/StatisticsButton         opens the panel
//   Canvas/Statistics                         StatisticsPopup
//   Canvas/Statistics/Popup                   the panel (hidden): Title, Close, and the rows
//     TotalEarned/Value, TimePlayed/Value, Floors/Value, BestIdleRate/Value
//   Canvas/Statistics/Popup/IncomeGraph       Graph; YMax, YMin, XStart, XEnd (its axis labels), Title
#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector.h"

class GameObject;
class Graph;
class Scene;
struct PanelContext;

// A graph of `size` canvas units at `position` on `parent` (in a root with a Space), titled `title`
// above it, its four axis labels outside its corners; its texts and axes in `ink`.
Graph& BuildGraph(Scene& scene, GameObject& parent, std::string name, std::string_view title, Vector3 position, Vector2 size,
                  Color ink);

void BuildStatisticsPanel(const PanelContext& context, GameObject& button);
