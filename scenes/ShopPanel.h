// The diamond shop: its manager, its panel with the "Cash" and "Boosts" sections (one row per offer
// of the shop table) and the wallet's labels, and its button on the bottom bar.
#pragma once

class GameManager;
class GameObject;
class Inventory;
class Scene;
class ShopManager;
struct Configuration;

// "Canvas/Shop": hidden until the bar's button opens it. Its "Cash" and "Diamond" labels are the
// hub's shop wallet labels (set on `hub` here); the coins of instant cash fly to its "Cash".
ShopManager& BuildShopPanel(Scene& scene, GameObject& canvas, GameObject& bottomBar, GameManager& hub,
                            Inventory& inventory, const Configuration& configuration);
