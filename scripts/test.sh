#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite.
#   LOTRIX_SANITIZE=1 scripts/test.sh   runs it under AddressSanitizer + UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

werror=OFF
[ -n "${CI:-}" ] && werror=ON
if [ "${LOTRIX_SANITIZE:-0}" = 1 ]; then
  # clang under ASan + UBSan in build-asan/ (CMakePresets.json: asan); the fuzz targets are
  # built from the same objects (scripts/fuzz.sh runs them).
  preset=asan
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
else
  preset=dev
fi
dir=build
[ "$preset" = asan ] && dir=build-asan
cmake --preset "$preset" -DLOTRIX_WERROR="$werror" >/dev/null
cmake --build "$dir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
