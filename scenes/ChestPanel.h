// The timed chests: their manager, the chest panel with its five cards and the chest on display, and
// its button on the bottom bar.
#pragma once

class GameObject;
struct PanelContext;

inline constexpr const char* chestRowTemplateName = "ChestRewardRow";

// The manager and the panel; the bar `button` opens it and its marker shows a chest that is ready.
void BuildChestPanel(const PanelContext& context, GameObject& button);
