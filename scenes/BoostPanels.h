// The boosts, the inventory and the offline earnings as scene content.
//
// Objects under Canvas (World-unit positions of the canvas root, from its top-left corner):
//   BoostStatus             the boost queue's status (tap: the boost panel); Multiplier/Value (shown
//                           while the multiplier is above 1), Remaining, Slot[n] (Frame, Icon)
//   InventoryButton         opens the inventory
//   BoostPopup/Popup        Panel, Title, Border, Effect, Description, Bar (NextFill, CurrentFill),
//                           WatchAd, Close
//   Inventory/Popup         Panel, Title, Effective, Remaining, Content (rows: InventoryItem with
//                           Icon, Value, Count, Use), Close
//   OfflinePopup/Popup      Panel, Title, OfflineCash, RewardedCash, Away, Rate, Factors, RanOut,
//                           Earlier, Collect, Double
#pragma once

class BoostManager;
class CoinItemPool;
class GameObject;
class Inventory;
class OfflinePopup;
class Scene;
struct Configuration;

inline constexpr const char* inventoryItemTemplateName = "InventoryItem";

// The status and the inventory button: build them before the panels, which cover them.
void BuildBoostStatus(Scene& scene, GameObject& canvas, BoostManager& boosts, Inventory& inventory);

// The inventory component, on its own scene object, and the row template.
Inventory& BuildInventory(Scene& scene);
// The three panels; the offline panel still needs its coin pool and target.
OfflinePopup& BuildBoostPanels(Scene& scene, GameObject& canvas, BoostManager& boosts, Inventory& inventory,
                               const Configuration& configuration);
