// The meta panels of the game scene, one row each: the keys overlay's name for it, its root, where the button
// that opens it sits (a slot of the bottom bar, or a place on the top bar or the canvas), the caption
// under that button, the hotkey that taps it, and the builder that fills the panel and wires the
// button. The bottom bar, the top bar's buttons, the hotkey table and its overlay all read this table.
#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "scenes/Layout.h"
#include "scenes/ScenePath.h"

class GameObject;
class Scene;
struct PanelContext;

struct PanelRow {
  std::string_view name;    // in the keys overlay
  ScenePath panel;   // the root the button shows
  ScenePath opener;  // the button; its name is also its picture's
  std::variant<Layout::BarSlot, Layout::Place> place;  // on the bottom bar, or in the opener's parent
  std::string_view caption;  // under the button; empty for none
  char32_t hotkey;
  // Builds the panel under the context's canvas; makes `opener` open it (and show its markers).
  void (*build)(const PanelContext& context, GameObject& opener);
};

// In the order the overlay lists them and the panels are built (a later panel is drawn over an earlier).
std::span<const PanelRow> MetaPanels();

// Every row's button, in the table's order, each under its parent (which must exist) with its picture,
// its caption and a Button with no listener yet. Build them before the panels, which cover them.
std::vector<GameObject*> BuildPanelOpeners(Scene& scene);
// Every row's panel, handed its button from `openers` (as BuildPanelOpeners returned them).
void BuildMetaPanels(const PanelContext& context, const std::vector<GameObject*>& openers);
