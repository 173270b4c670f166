// The inbox: its manager, its panel with the row template, and its button on the bottom bar.
#pragma once

class GameObject;
struct PanelContext;

inline constexpr const char* inboxRowTemplateName = "InboxRow";

// The manager and the panel; the bar `button` opens it and its marker shows an unclaimed message.
void BuildInboxPanel(const PanelContext& context, GameObject& button);
