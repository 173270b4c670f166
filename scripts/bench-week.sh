#!/usr/bin/env bash
# Measures a simulated week of bot play (not asserted): the whole week in one run with its save in
# FOLDER (on the disk it will be played on; its time includes every save's syncs), then the same week
# as seven one-day runs on one save in memory (/dev/shm), each day's processor time printed beside its
# floors, so that a day that costs more than the one before shows where the tower slows it.
# Usage: scripts/bench-week.sh [BUILD_DIR] [FOLDER]   (default build/release, a new folder under /tmp)
set -euo pipefail

build=${1:-build/release}
folder=${2:-$(mktemp -d)}
game=$build/tallorder
[ -x "$game" ] || { echo "bench-week: build $game first (cmake --build --preset release)" >&2; exit 1; }
days=$(mktemp -d /dev/shm/bench-week.XXXXXX)
trap 'rm -rf "$days"' EXIT
play() {  # play FOLDER MINUTES REPORT: one seeded bot run; prints "<wall> s wall, <user> s user, <sys> s sys"
  /usr/bin/time -f "%e s wall, %U s user, %S s sys" -o "$1/time" \
    "$game" --headless --bot --seed 1 --minutes "$2" --data-dir "$1" --report "$3" >"$1/out" 2>&1
  cat "$1/time"
}

mkdir -p "$folder"
echo "week in one run, saves in $folder: $(play "$folder" 10080 "$folder/week.csv")"
for day in 1 2 3 4 5 6 7; do
  echo "day $day: $(play "$days" 1440 "$days/day$day.csv"), $(grep '^floors:' "$days/out")"
done
