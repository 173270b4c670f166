// The game scene's published objects: the roots, the bars, each meta panel's root and the button
// that opens it, the stations and their panels. The builders make these objects from these paths
// and the hotkeys and the tests reach them by the same ones; a panel's own children are reached
// relative to its root (Paths::shop / "Close"), the names of the frame's children in
// scenes/PanelParts.h (frameClose, frameTitle).
#pragma once

#include "scenes/ScenePath.h"

namespace Paths {

// --- Roots and bars.
inline constexpr ScenePath canvas{"Canvas"};
inline constexpr ScenePath world{"World"};
inline constexpr ScenePath topBar{"Canvas/TopBar"};
inline constexpr ScenePath bottomBar{"Canvas/BottomBar"};
inline constexpr ScenePath wallet{"Canvas/TopBar/Cash"};
inline constexpr ScenePath walletDiamonds{"Canvas/TopBar/Diamond"};
inline constexpr ScenePath coins{"Canvas/Coins"};
inline constexpr ScenePath coinPool{"Canvas/CoinPool"};

// --- The meta panels (scenes/PanelRegistry.h): each one's button and the root its builder shows.
inline constexpr ScenePath overviewButton{"Canvas/TopBar/OverviewButton"};
inline constexpr ScenePath overview{"Canvas/OverviewPopup/Popup"};
inline constexpr ScenePath boostButton{"Canvas/BoostStatus"};
inline constexpr ScenePath boost{"Canvas/BoostPopup/Popup"};
inline constexpr ScenePath itemsButton{"Canvas/InventoryButton"};
inline constexpr ScenePath items{"Canvas/Inventory/Popup"};
inline constexpr ScenePath heroesButton{"Canvas/TopBar/HeroesButton"};
inline constexpr ScenePath heroes{"Canvas/HeroesPanel/Popup"};
inline constexpr ScenePath freeDiamondButton{"Canvas/FreeDiamondButton"};
inline constexpr ScenePath freeDiamond{"Canvas/FreeDiamond/Popup"};
inline constexpr ScenePath shopButton{"Canvas/BottomBar/ShopButton"};
inline constexpr ScenePath shop{"Canvas/Shop"};
inline constexpr ScenePath rewardsButton{"Canvas/BottomBar/RewardsButton"};
inline constexpr ScenePath rewards{"Canvas/Rewards/Popup"};
inline constexpr ScenePath chestsButton{"Canvas/BottomBar/ChestsButton"};
inline constexpr ScenePath chests{"Canvas/Chests/Popup"};
inline constexpr ScenePath inboxButton{"Canvas/BottomBar/InboxButton"};
inline constexpr ScenePath inbox{"Canvas/Inbox/Popup"};
inline constexpr ScenePath statisticsButton{"Canvas/BottomBar/StatisticsButton"};
inline constexpr ScenePath statistics{"Canvas/Statistics/Popup"};
// Panels that open by themselves or from another panel.
inline constexpr ScenePath offline{"Canvas/OfflinePopup/Popup"};
inline constexpr ScenePath info{"Canvas/Info/Popup"};
// The buttons that collect, which the keys and the tests press.
inline constexpr ScenePath offlineCollect{"Canvas/OfflinePopup/Popup/Collect"};
inline constexpr ScenePath offlineDouble{"Canvas/OfflinePopup/Popup/Double"};
inline constexpr ScenePath chestDisplay{"Canvas/Chests/Popup/Display"};  // the chest chosen from the cards
inline constexpr ScenePath chestClaim{"Canvas/Chests/Popup/Display/Claim"};
inline constexpr ScenePath chestWatch{"Canvas/Chests/Popup/Display/WatchAd"};
inline constexpr ScenePath freeClaim{"Canvas/FreeDiamond/Popup/FreeCash"};

// --- The stations, in the scrolling world.
inline constexpr ScenePath restaurant{"World/Restaurant"};
inline constexpr ScenePath elevator{"World/Elevator"};
inline constexpr ScenePath kitchenContent{"World/KitchenContent"};
inline constexpr ScenePath floor{"World/KitchenContent/KitchenFloor"};  // the newest floor; KitchenFloor[n] the others
inline constexpr ScenePath barrier{"World/KitchenContent/Barrier"};
inline constexpr ScenePath buyFloor{"World/KitchenContent/Barrier/NextKitchen/BuyCash"};
inline constexpr ScenePath buyFloorDiamonds{"World/KitchenContent/Barrier/NextKitchen/BuyDiamond"};
inline constexpr ScenePath barrierStart{"World/KitchenContent/Barrier/Block/Locked/Start"};
inline constexpr ScenePath barrierVideo{"World/KitchenContent/Barrier/Block/Process/Video"};
inline constexpr ScenePath barrierSkip{"World/KitchenContent/Barrier/Block/Process/Skip"};
inline constexpr ScenePath barrierOpen{"World/KitchenContent/Barrier/Block/Unlocked/Open"};
// The stations' panels.
inline constexpr ScenePath kitchenPanel{"Canvas/KitchenPopup/Popup"};
inline constexpr ScenePath elevatorPanel{"Canvas/ElevatorPopup/Popup"};
inline constexpr ScenePath restaurantPanel{"Canvas/RestaurantPopup/Popup"};
inline constexpr ScenePath managers{"Canvas/ManagerPopup/Popup"};
inline constexpr ScenePath sellManager{"Canvas/SellManager/Popup"};

// --- The keys (scenes/HotkeyObjects.h).
inline constexpr ScenePath hotkeys{"Hotkeys"};
inline constexpr ScenePath keysOverlay{"Hotkeys/Popup"};
inline constexpr ScenePath focusFrame{"Hotkeys/Focus"};
inline constexpr ScenePath selection{"World/Selection"};  // the frame over the selected station

// --- The shell the app adds over the game (scenes/ShellObjects.h).
inline constexpr ScenePath safeArea{"Shell/SafeArea"};
inline constexpr ScenePath settingsButton{"Shell/SafeArea/SettingsButton"};
inline constexpr ScenePath settings{"Shell/SafeArea/Settings"};
inline constexpr ScenePath rating{"Shell/SafeArea/Rating"};
inline constexpr ScenePath confirm{"Shell/SafeArea/Confirm"};
inline constexpr ScenePath confirmApply{"Shell/SafeArea/Confirm/Apply"};
inline constexpr ScenePath confirmCancel{"Shell/SafeArea/Confirm/Cancel"};
inline constexpr ScenePath notice{"Shell/SafeArea/Notice"};

}  // namespace Paths
