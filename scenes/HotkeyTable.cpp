// The game scene's hotkeys, one row each. A row names its button by the path a click would reach;
// a row whose button the scene does not have does nothing. The arrows, Tab, Space and Enter select
// and work the stations while no panel is open, and move through and press the buttons of the panel
// on top while one is.
#include "scenes/HotkeyTable.h"

std::vector<Hotkey> GameHotkeys() {
  using N = Key::Name;
  const auto typed = Key::Typed;
  const auto named = Key::Named;
  const auto outside = HotkeyScope::OutsidePanels;
  const auto inside = HotkeyScope::InPanels;
  return {
      {{named(N::Down), named(N::Right), named(N::Tab)}, "Next station", Hotkeys::MoveSelection(1), outside},
      {{named(N::Up), named(N::Left), named(N::BackTab)}, "Previous station", Hotkeys::MoveSelection(-1), outside},
      {{typed(U' '), named(N::Enter)}, "Work at the station", Hotkeys::TapOnSelected("Tap"), outside},
      {{typed(U'u')}, "Upgrade the station", Hotkeys::TapOnSelected("UpgradeButton")},
      {{typed(U'm')}, "Managers", Hotkeys::TapOnSelected("ManagerSlot")},
      {{typed(U'a')}, "Add a kitchen floor", Hotkeys::TapAt("World/KitchenContent/Barrier/NextKitchen/BuyCash")},
      {{typed(U'o')}, "Overview", Hotkeys::TapAt("Canvas/TopBar/OverviewButton")},
      {{typed(U'b')}, "Boosts", Hotkeys::TapAt("Canvas/BoostStatus")},
      {{typed(U'i')}, "Items", Hotkeys::TapAt("Canvas/InventoryButton")},
      {{typed(U'h')}, "Heroes", Hotkeys::TapAt("Canvas/TopBar/HeroesButton")},
      {{typed(U'f')}, "Free diamonds", Hotkeys::TapAt("Canvas/FreeDiamondButton")},
      {{typed(U's')}, "Shop", Hotkeys::TapAt("Canvas/BottomBar/ShopButton")},
      {{typed(U'r')}, "Rewards", Hotkeys::TapAt("Canvas/BottomBar/RewardsButton")},
      {{typed(U'k')}, "Chests", Hotkeys::TapAt("Canvas/BottomBar/ChestsButton")},
      {{typed(U'n')}, "Inbox", Hotkeys::TapAt("Canvas/BottomBar/InboxButton")},
      {{typed(U't')}, "Statistics", Hotkeys::TapAt("Canvas/BottomBar/StatisticsButton")},
      {{typed(U'p')}, "Settings", Hotkeys::TapAt("Shell/SafeArea/SettingsButton")},
      {{typed(U'c')}, "Collect",
       Hotkeys::TapFirstOf({"Canvas/OfflinePopup/Popup/Collect", "Canvas/Inbox/Popup/List/Content/InboxRow/Collect",
                            "Canvas/Chests/Popup/Display/Claim",
                            "Canvas/FreeDiamond/Popup/FreeCash"})},
      {{named(N::Tab), named(N::Right)}, "Panel: next", Hotkeys::MoveFocus(FocusMove::Next), inside},
      {{named(N::BackTab), named(N::Left)}, "Panel: previous", Hotkeys::MoveFocus(FocusMove::Previous), inside},
      {{named(N::Down)}, "Panel: row below", Hotkeys::MoveFocus(FocusMove::RowDown), inside},
      {{named(N::Up)}, "Panel: row above", Hotkeys::MoveFocus(FocusMove::RowUp), inside},
      {{typed(U' '), named(N::Enter)}, "Panel: press", Hotkeys::PressFocused(), inside},
      {{named(N::Escape)}, "Close", Hotkeys::TapCancel()},
      {{typed(U'?')}, "These keys", Hotkeys::ToggleOverlay()},
  };
}
