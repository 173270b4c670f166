#!/usr/bin/env bash
# Re-takes the picture gallery in docs/gallery/: a new game, a mid game, every panel and dialog a
# button opens, and the game with large text and with high contrast. Each picture is a fresh start of
# the real binary (a new game, or scripts/mid-game-save.json imported into a folder of its own) that
# presses its buttons through the hit-test with --press before the screenshot, as a player's clicks
# would; the settings are changed the same way, through the settings panel.
#   scripts/gallery.sh [BUILD_DIR]        (default: build/release)
# A button that cannot be pressed stops the script with the reason (the game names the path).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/release}/tallorder"
out="$root/docs/gallery"
save="$root/scripts/mid-game-save.json"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
[ -x "$game" ] || { echo "gallery: no game at $game; build it first" >&2; exit 1; }
mkdir -p "$out"

# shot NAME new|mid [PATH...]: starts a new game or the mid game in a folder of its own, presses each
# PATH in order and writes docs/gallery/NAME.png.
shot() {
  local name="$1" start="$2"
  shift 2
  local data="$work/$name"
  mkdir -p "$data"
  if [ "$start" = mid ] && ! "$game" --data-dir "$data" import-save "$save" >"$work/$name.log" 2>&1; then
    cat "$work/$name.log" >&2
    exit 1
  fi
  local presses=()
  for path in "$@"; do presses+=(--press "$path"); done
  "$game" --data-dir "$data" --screenshot "$out/$name.png" "${presses[@]}" 2>"$work/$name.log" | grep wrote ||
    { cat "$work/$name.log" >&2; exit 1; }
}

settings=Shell/SafeArea/SettingsButton
row=Shell/SafeArea/Settings
managers=Canvas/ManagerPopup/Popup

shot new-game new
shot mid-game mid
shot kitchen-upgrade mid World/KitchenContent/KitchenFloor/UpgradeButton
shot elevator-upgrade mid World/Elevator/UpgradeButton
shot restaurant-upgrade mid World/Restaurant/UpgradeButton
shot managers mid World/Restaurant/ManagerSlot
shot sell-manager mid World/Restaurant/ManagerSlot "$managers/AssignContent/ManagerItem/AssignedLayout/Unassign" \
  "$managers/List/UnassignContent/ManagerItem/UnassignLayout/Sell"
shot overview mid Canvas/TopBar/OverviewButton
shot boosts mid Canvas/BoostStatus
shot items mid Canvas/InventoryButton
shot heroes mid Canvas/TopBar/HeroesButton
shot free-diamonds mid Canvas/FreeDiamondButton
shot shop mid Canvas/BottomBar/ShopButton
shot shop-confirm mid Canvas/BottomBar/ShopButton Canvas/Shop/List/Offers/CashSection/Offer0/Buy
shot rewards mid Canvas/BottomBar/RewardsButton
shot chests mid Canvas/BottomBar/ChestsButton
shot chest mid Canvas/BottomBar/ChestsButton Canvas/Chests/Popup/Cards/Bronze
shot inbox mid Canvas/BottomBar/InboxButton
shot statistics mid Canvas/BottomBar/StatisticsButton
shot settings mid "$settings"
shot large-text mid "$settings" "$row/LargeText" "$row/Close"
shot high-contrast mid "$settings" "$row/HighContrast" "$row/Close"
shot large-text-settings mid "$settings" "$row/LargeText" "$row/HighContrast"
echo "gallery: $(ls "$out" | wc -l) pictures in $out"
