#!/usr/bin/env bash
# The kill test: kills the headless game at random moments (half of them mid-save) and checks that
# every restart finds a whole store holding the last or the previous save. KILLS kills (default
# 1000); the last line reads "N of N restarts clean", and the exit code is non-zero otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/release}
exec "$build/tallorder_killtest" --binary "$build/tallorder" --content-dir content \
  --kills "${KILLS:-1000}" --seed "${SEED:-1}"
