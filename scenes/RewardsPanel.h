// The rewards panel: the daily and the play-time ladders, the slot template, and the panel's button
// on the bottom bar with the two ladders' markers and the play-time countdown.
#pragma once

class GameObject;
struct PanelContext;

inline constexpr const char* rewardSlotTemplateName = "RewardSlot";

// The panel, and on its bar `button` the two ladders' markers and the play-time countdown.
void BuildRewardsPanel(const PanelContext& context, GameObject& button);
