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
# One target for the given seconds; its log in build-asan/NAME.log, a fault's input beside it.
fuzz_one() {
  local target=$1 name corpus log
  name=$(basename "$target")
  corpus="build-asan/corpus/$name"
  log="build-asan/$name.log"
  mkdir -p "$corpus"
  if ! "$target" "$corpus" "fuzz/corpus/$name" -max_total_time="$seconds" -max_len=65536 \
      -rss_limit_mb=4096 -artifact_prefix="build-asan/$name-" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name found a fault; the input is saved as build-asan/$name-*" >&2
    return 1
  fi
  echo "== $name for ${seconds}s: $(grep -E '^Done' "$log")"
}
export -f fuzz_one
export seconds
# As many targets at once as the machine has cores, each for the whole of its seconds.
find build-asan/fuzz -maxdepth 1 -name 'fuzz_*' -type f -executable | sort |
  xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' _ {}
