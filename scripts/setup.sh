#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only when one is missing.
# With --fuzz, also the compiler of the fuzz build (make fuzz); with --web, the browser build's
# compiler, Node.js for its npm packages, and Chromium for its test (make web, make test-web).
set -euo pipefail

PACKAGES=(
  build-essential make cmake ninja-build
  libsqlite3-dev nlohmann-json3-dev libfmt-dev locales
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev ca-certificates libcpp-httplib-dev pkgconf
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  xvfb xauth xdotool libx11-dev
  librsvg2-bin desktop-file-utils appstream dpkg-dev file
)

# The fuzz build: clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-dev)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=("${FUZZ_PACKAGES[@]}")
fi

# The browser build: emscripten (with its clang), npm for SQLite's amalgamation and puppeteer-core,
# Chromium for the test. Node.js itself may come from elsewhere; npm is installed only without it.
WEB_PACKAGES=(emscripten chromium)
if [ "${1:-}" = "--web" ]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
  command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The browser build's npm packages, at the versions web/package-lock.json pins: SQLite's
# amalgamation and puppeteer-core (install scripts off: no native addon is built, no browser fetched).
install_web_packages() {
  [ "${1:-}" = "--web" ] || return 0
  local here
  here="$(cd "$(dirname "$0")/.." && pwd)"
  if [ ! -f "$here/web/node_modules/.package-lock.json" ] || [ "$here/web/package-lock.json" -nt "$here/web/node_modules/.package-lock.json" ]; then
    (cd "$here/web" && npm ci --ignore-scripts --no-audit --no-fund)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  install_web_packages "${1:-}"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: apt-get was not found; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "setup: not root and sudo is missing; install as root: ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
install_web_packages "${1:-}"
