#!/usr/bin/env bash
# Fails when an include points up a layer. The layers, from the bottom:
#   engine < game < scenes < app, with frontend beside scenes (it draws engine widgets only) and web
#   (the browser build) beside app, taking frontend's parts that need no SDL;
#   tests/support sits on the engine. Inside game/, the folders are ordered too, so that no two of
#   them include each other; a file may include its own folder and the folders before it.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each top-level folder may include.
declare -A allowed=(
  [engine]="engine"
  [game]="engine game"
  [scenes]="engine game scenes"
  [frontend]="engine frontend"
  [app]="engine game scenes frontend app"
  [tests/support]="engine tests/support"
  [tools]="engine game scenes frontend app tools"
  [fuzz]="engine game fuzz"
  [web]="engine game scenes frontend web"
)
game_order=(core data economy shell meta boosts production managers upgrades growth rewards shop)

rank_of() {
  local i
  for i in "${!game_order[@]}"; do
    [ "${game_order[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

failures=0
report() {
  echo "layers: $1" >&2
  failures=$((failures + 1))
}

while IFS= read -r -d '' file; do
  case "$file" in
    tests/support/*) layer=tests/support ;;
    *) layer=${file%%/*} ;;
  esac
  [ -n "${allowed[$layer]+set}" ] || continue
  while IFS= read -r line; do
    target=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$line")
    case "$target" in
      tests/support/*) top=tests/support ;;
      */*) top=${target%%/*} ;;
      *) continue ;;  # a header of the same folder, or a library's
    esac
    [ -e "$target" ] || continue  # not one of ours
    if [[ " ${allowed[$layer]} " != *" $top "* ]]; then
      report "$file includes $target: $layer must not include $top"
      continue
    fi
    if [ "$layer" = game ] && [ "$top" = game ]; then
      from=$(cut -d/ -f2 <<<"$file")
      to=$(cut -d/ -f2 <<<"$target")
      from_rank=$(rank_of "$from")
      to_rank=$(rank_of "$to")
      if [ "$from_rank" -lt 0 ] || [ "$to_rank" -lt 0 ]; then
        report "$file includes $target: game/$from or game/$to has no place in the folder order"
      elif [ "$to_rank" -gt "$from_rank" ]; then
        report "$file includes $target: game/$from comes before game/$to"
      fi
    fi
  done < <(grep -E '^#include "' "$file" || true)
done < <(git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp')

if [ "$failures" -gt 0 ]; then
  echo "layers: $failures include(s) point up" >&2
  exit 1
fi
echo "layers: every include points down"
