#!/usr/bin/env bash
# Runs every fuzzer of the fuzz build for FUZZ_SECONDS each (default 120), starting from the seed
# corpus under fuzz/corpus/<target> (left as it is: new inputs go to a scratch folder), and prints
# the executions of each. A finding stops the script with the fuzzer's report and the input saved
# as build/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-120}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in SavedState Configuration ContentTables DateTimeText MoneyText; do
  mkdir -p "$scratch/$target"
  log="$scratch/$target.log"
  if ! build/fuzz/Fuzz$target -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build/fuzz/ \
      -max_len=65536 "$scratch/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    cat "$log" >&2
    echo "fuzz: Fuzz$target found a fault" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: Fuzz$target: $runs executions in $seconds s, no findings"
done
