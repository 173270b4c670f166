// The overview panel and its row template, as scene content.
//
// Canvas/OverviewPopup/Popup (hidden; a full-screen dim that blocks input): Panel, Title, Close,
//   TotalExtraction, ActivateAll, Content (the rows, made when the panel opens)
// A row (template "OverviewItem"): Title, AssignLayout (Avatar, Skill, Experience, Performance,
//   Duration, Effective, Activate), UnassignLayout (NoManager)
#pragma once

class GameObject;
struct PanelContext;

inline constexpr const char* overviewItemTemplateName = "OverviewItem";

// Registers the row template and builds the panel under the canvas; the stations are set on its
// OverviewPopup once they are built.
void BuildOverviewPanel(const PanelContext& context, GameObject& opener);
