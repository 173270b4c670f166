// The boosts, the inventory and the offline earnings as scene content.
//
// Objects under Canvas (World-unit positions of the canvas root, from its top-left corner):
//   BoostStatus             the boost panel's opener, the boost queue's status; Multiplier/Value
//                           (shown while the multiplier is above 1), Remaining, Slot[n] (Frame, Icon)
//   InventoryButton         opens the inventory
//   BoostPopup/Popup        Panel, Title, Border, Effect, Description, Bar (NextFill, CurrentFill),
//                           WatchAd, Close
//   Inventory/Popup         Panel, Title, Effective, Remaining, Content (rows: InventoryItem with
//                           Icon, Value, Count, Use), Close
//   OfflinePopup/Popup      Panel, Title, OfflineCash, RewardedCash, Away, Rate, Factors, RanOut,
//                           Earlier, Collect, Double
#pragma once

class BoostManager;
class GameObject;
class Inventory;
class OfflinePopup;
class Scene;
struct Configuration;
struct PanelContext;

inline constexpr const char* inventoryItemTemplateName = "InventoryItem";

// The inventory component, on its own scene object, and the row template.
Inventory& BuildInventory(Scene& scene);
// The boost panel, with the boost queue's status on its opener.
void BuildBoostPanel(const PanelContext& context, GameObject& opener);
void BuildInventoryPanel(const PanelContext& context, GameObject& opener);
// The offline panel, which opens by itself at the start; it still needs its coin pool and target.
OfflinePopup& BuildOfflinePanel(Scene& scene, GameObject& canvas, BoostManager& boosts, const Configuration& configuration);
