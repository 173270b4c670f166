#!/usr/bin/env bash
# Measures the windowed game (not asserted): processor time per second at 60 frames per second beside an
# empty SDL window presenting at the same rate, both running at once on one virtual display; the time
# from start to the first drawn frame of each scene; resident memory after a minute of play.
# Usage: scripts/bench-window.sh [BUILD_DIR] [SECONDS_MEASURED]   (default build/release, 20)
set -euo pipefail

build=${1:-build/release}
measured=${2:-20}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1200x24" "$0" "$build" "$measured"
fi
game=$build/tallorder
empty=$build/tallorder_empty_window
for binary in "$game" "$empty"; do
  [ -x "$binary" ] || { echo "bench-window: build $binary first (cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'kill $game_pid $empty_pid 2>/dev/null || true; rm -rf "$work"' EXIT
game_pid=
empty_pid=

# A mid game: three floors and four managers at work (the state of docs/gallery/mid-game.png).
"$game" --data-dir "$work" import-save "$(dirname "$0")/mid-game-save.json" > /dev/null

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

started=$(date +%s.%N)
"$game" --data-dir "$work" > "$work/game.log" 2>&1 &
game_pid=$!
"$empty" > /dev/null 2>&1 &
empty_pid=$!
for _ in $(seq 300); do
  grep -q "scene 'Game' first drawn" "$work/game.log" && break
  sleep 0.05
done
grep -o "scene '[A-Za-z]*' first drawn [0-9]* ms after start" "$work/game.log" || echo "the game scene was never drawn"

sleep 3  # past the first frames' rasterising
game_before=$(cpu_ticks $game_pid)
empty_before=$(cpu_ticks $empty_pid)
sleep "$measured"
game_after=$(cpu_ticks $game_pid)
empty_after=$(cpu_ticks $empty_pid)
ticks=$(getconf CLK_TCK)
awk -v g=$((game_after - game_before)) -v e=$((empty_after - empty_before)) -v t="$ticks" -v s="$measured" 'BEGIN {
  printf "processor time per second: game %.3f s, empty window %.3f s, ratio %.2f\n", g / t / s, e / t / s, (e > 0 ? g / e : 0)
}'

# Resident memory once the game has run a minute.
now=$(date +%s.%N)
left=$(awk -v a="$started" -v b="$now" 'BEGIN { d = 60 - (b - a); print (d > 0 ? d : 0) }')
sleep "$left"
echo "resident memory after 60 s: $(( $(rss_kib $game_pid) / 1024 )) MiB (empty window: $(( $(rss_kib $empty_pid) / 1024 )) MiB)"
kill -TERM $game_pid $empty_pid
wait $game_pid $empty_pid 2>/dev/null || true
game_pid=
empty_pid=
