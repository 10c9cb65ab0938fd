#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 60),
# starting from its committed corpus in fuzz/corpus/TARGET (new inputs go to build-asan/corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh
# The fuzz targets live in the sanitizer build (CMakePresets.json: asan), beside the tests.
cmake --preset asan >/dev/null
cmake --build build-asan --target fuzz
for target in build-asan/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build-asan/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name for ${seconds}s"
  log="build-asan/$name.log"
  if ! "$target" "$corpus" "fuzz/corpus/$name" -max_total_time="$seconds" -max_len=65536 \
      -rss_limit_mb=4096 -artifact_prefix="build-asan/$name-" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name found a fault; the input is saved as build-asan/$name-*" >&2
    exit 1
  fi
  grep -E '^Done' "$log"
done
