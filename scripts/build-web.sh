#!/usr/bin/env bash
# make web: the browser build in build/web/ — the page, tallorder.js and .wasm (with the tuning data
# packed beside them), the sprites, the font, the manifest and the service worker with its file list.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/web

# Run after scripts/setup.sh --web, which installs emscripten and the npm packages (make web does).
# Emscripten's tools need Debian's node-acorn, which a Node.js from outside Debian does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S web -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web-obj -j"${WEB_JOBS:-4}"

mkdir -p "$out"
# Only what this build writes: a file the page no longer has does not stay behind in the cache list.
find "$out" -maxdepth 1 -type f ! -name 'tallorder.*' -delete
cp web/static/*.html web/static/*.js web/static/manifest.webmanifest "$out/"
cp dist/tallorder.svg "$out/icon.svg"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/"
rm -rf "$out/sprites"
cp -r content/sprites "$out/sprites"

# How many frames each figure animation ships ("figures/default/Idle_01_": 2), for the page.
(cd "$out/sprites" && find figures -name '*_[0-9]*.svg' | sed 's/[0-9]*\.svg$//' | sort | uniq -c |
  awk 'BEGIN { printf "{" } { printf "%s\"%s\": %d", (NR > 1 ? ", " : ""), $2, $1 } END { print "}" }') > "$out/sprites.json"

# The service worker's list: every file, and a digest that changes whenever one of them does.
(cd "$out" && find . -type f ! -name files.json ! -name sw.js | sed 's|^\./||' | sort > /tmp/tallorder-web-files.$$)
digest=$(cd "$out" && xargs -d '\n' cat < /tmp/tallorder-web-files.$$ | sha256sum | cut -c1-16)
{
  printf '{"digest": "%s", "files": ["./"' "$digest"
  while read -r file; do printf ', "%s"' "$file"; done < /tmp/tallorder-web-files.$$
  printf ']}\n'
} > "$out/files.json"
rm -f /tmp/tallorder-web-files.$$
echo "web: built $out ($(du -sh "$out" | cut -f1))"
