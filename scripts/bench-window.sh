#!/usr/bin/env bash
# Measures the windowed game (not asserted): processor time per second at 60 frames per second beside an
# empty SDL window presenting at the same rate, both running at once on one virtual display, for each of
# a table of games (a new one, the mid game, a game the bot played for an hour, towers of 9 and 100
# floors, and the 9-floor tower with the overview open); the time from start to the first drawn frame of
# each scene; resident memory of both after a minute from the start, for every game. Mesa's rasteriser is
# held to two threads (LP_NUM_THREADS, as on a two-core machine) unless the caller sets it.
# Usage: scripts/bench-window.sh [BUILD_DIR] [SECONDS_MEASURED] [GAMES...]
#   (default build/release, 20, all of: new mid bot60 tower9 tower100 overview9)
set -euo pipefail

build=${1:-build/release}
measured=${2:-20}
shift $(( $# < 2 ? $# : 2 ))
games=("$@")
[ ${#games[@]} -gt 0 ] || games=(new mid bot60 tower9 tower100 overview9)
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1200x24" "$0" "$build" "$measured" "${games[@]}"
fi
game=$build/tallorder
empty=$build/tallorder_empty_window
tower=$build/tallorder_tower_save
for binary in "$game" "$empty" "$tower"; do
  [ -x "$binary" ] || { echo "bench-window: build $binary first (cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d)
game_pid=
empty_pid=
trap 'kill $game_pid $empty_pid 2>/dev/null || true; rm -rf "$work"' EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# Fills the data folder $1 with the save of game $2.
prepare() {
  case $2 in
    new) ;;
    mid) "$game" --data-dir "$1" import-save "$(dirname "$0")/mid-game-save.json" > /dev/null 2>&1 ;;
    bot60) "$game" --headless --bot --seed 1 --minutes 60 --data-dir "$1" > /dev/null 2>&1 ;;
    tower*|overview*) "$tower" "${2//[a-z]/}" > "$1/tower.json"
                      "$game" --data-dir "$1" import-save "$1/tower.json" > /dev/null 2>&1 ;;
    *) echo "bench-window: no game called $2" >&2; exit 2 ;;
  esac
}

# Taps the overview button of the game's window (at its place on the 540 x 960 canvas, scaled to the window).
open_overview() {
  local id
  id=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local scale
  scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 540; if (h / 960 < s) s = h / 960; print s }')
  xdotool mousemove --window "$id" "$(awk -v s="$scale" -v w="$WIDTH" 'BEGIN { print int((w - 540 * s) / 2 + 42 * s) }')" \
    "$(awk -v s="$scale" -v h="$HEIGHT" 'BEGIN { print int((h - 960 * s) / 2 + 87 * s) }')" click 1
}

# Runs game $1 beside the empty window and prints their processor time per second, then waits for a
# minute from the start and prints both resident sizes.
measure() {
  local data=$work/$1
  mkdir -p "$data"
  prepare "$data" "$1"
  local started
  started=$(date +%s.%N)
  "$game" --verbose --data-dir "$data" > "$data/game.log" 2>&1 &
  game_pid=$!
  "$empty" > /dev/null 2>&1 &
  empty_pid=$!
  for _ in $(seq 300); do
    grep -q "scene 'Game' first drawn" "$data/game.log" && break
    sleep 0.05
  done
  grep -o "scene '[A-Za-z]*' first drawn [0-9]* ms after start" "$data/game.log" | sed "s/^/$1: /" ||
    echo "$1: the game scene was never drawn"
  case $1 in overview*) sleep 1; open_overview ;; esac
  sleep 3  # past the first frames' rasterising
  local game_before empty_before game_after empty_after
  game_before=$(cpu_ticks $game_pid)
  empty_before=$(cpu_ticks $empty_pid)
  sleep "$measured"
  game_after=$(cpu_ticks $game_pid)
  empty_after=$(cpu_ticks $empty_pid)
  awk -v name="$1" -v g=$((game_after - game_before)) -v e=$((empty_after - empty_before)) -v t="$(getconf CLK_TCK)" \
    -v s="$measured" 'BEGIN {
    printf "%s: processor time per second: game %.3f s, empty window %.3f s, ratio %.2f\n", name, g / t / s, e / t / s,
      (e > 0 ? g / e : 0)
  }'
  local now left game_mib empty_mib
  now=$(date +%s.%N)
  left=$(awk -v a="$started" -v b="$now" 'BEGIN { d = 60 - (b - a); print (d > 0 ? d : 0) }')
  sleep "$left"
  game_mib=$(( $(rss_kib $game_pid) / 1024 ))
  empty_mib=$(( $(rss_kib $empty_pid) / 1024 ))
  echo "$1: resident memory after 60 s: game $game_mib MiB, empty window $empty_mib MiB, over it $(( game_mib - empty_mib )) MiB"
  kill -TERM $game_pid $empty_pid
  wait $game_pid $empty_pid 2>/dev/null || true
  game_pid=
  empty_pid=
}

echo "LP_NUM_THREADS=$LP_NUM_THREADS, $measured s measured per game"
for name in "${games[@]}"; do measure "$name"; done
