// The diamond shop: its manager, its panel with the "Cash" and "Boosts" sections (one row per offer
// of the shop table) and the wallet's labels, and its button on the bottom bar.
#pragma once

class GameObject;
struct PanelContext;

// Paths::shop: hidden until `opener` opens it. Its "Cash" and "Diamond" labels are the hub's shop
// wallet labels (set on the hub here); the coins of instant cash, from Paths::coinPool, fly to its "Cash".
void BuildShopPanel(const PanelContext& context, GameObject& opener);
