// The game scene's hotkeys, one row each: the stations' keys, then one per meta panel from the panel
// table, then the shell's and the panels' own. A row names its button by the path a click would reach;
// a row whose button the scene does not have does nothing. The arrows, Tab, Space and Enter select
// and work the stations while no panel is open, and move through and press the buttons of the panel
// on top while one is.
#include "scenes/HotkeyTable.h"

#include <string>

#include "scenes/PanelRegistry.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"

std::vector<Hotkey> GameHotkeys() {
  using N = Key::Name;
  const auto typed = Key::Typed;
  const auto named = Key::Named;
  const auto outside = HotkeyScope::OutsidePanels;
  const auto inside = HotkeyScope::InPanels;
  std::vector<Hotkey> table{
      {{named(N::Down), named(N::Right), named(N::Tab)}, "Next station", Hotkeys::MoveSelection(1), outside},
      {{named(N::Up), named(N::Left), named(N::BackTab)}, "Previous station", Hotkeys::MoveSelection(-1), outside},
      {{typed(U' '), named(N::Enter)}, "Work at the station", Hotkeys::TapOnSelected(std::string(stationTap)), outside},
      {{typed(U'u')}, "Upgrade the station", Hotkeys::TapOnSelected(std::string(stationUpgrade))},
      {{typed(U'm')}, "Managers", Hotkeys::TapOnSelected(std::string(stationManager))},
      {{typed(U'a')}, "Add a kitchen floor", Hotkeys::TapAt(Paths::buyFloor)},
  };
  for (const PanelRow& panel : MetaPanels())
    table.push_back({{typed(panel.hotkey)}, std::string(panel.name), Hotkeys::TapAt(panel.opener)});
  table.insert(table.end(), {
      {{typed(U'p')}, "Settings", Hotkeys::TapAt(Paths::settingsButton)},
      {{typed(U'c')}, "Collect",
       Hotkeys::TapFirstOf({Paths::offlineCollect, Paths::inbox / "List/Content/InboxRow/Collect", Paths::chestClaim,
                            Paths::freeClaim})},
      {{named(N::Tab), named(N::Right)}, "Panel: next", Hotkeys::MoveFocus(FocusMove::Next), inside},
      {{named(N::BackTab), named(N::Left)}, "Panel: previous", Hotkeys::MoveFocus(FocusMove::Previous), inside},
      {{named(N::Down)}, "Panel: row below", Hotkeys::MoveFocus(FocusMove::RowDown), inside},
      {{named(N::Up)}, "Panel: row above", Hotkeys::MoveFocus(FocusMove::RowUp), inside},
      {{typed(U' '), named(N::Enter)}, "Panel: press", Hotkeys::PressFocused(), inside},
      {{named(N::Escape)}, "Close", Hotkeys::TapCancel()},
      {{typed(U'?')}, "These keys", Hotkeys::ToggleOverlay()},
  });
  return table;
}
