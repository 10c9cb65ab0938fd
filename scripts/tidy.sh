#!/usr/bin/env bash
# clang-tidy over src/ with the committed .clang-tidy (faults, needless copies, functions over
# 80 lines): any finding fails. Reads build/compile_commands.json, made by scripts/test.sh; a
# file found clean before, unchanged with all its headers, is not checked again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build/compile_commands.json ] || cmake --preset dev >/dev/null
if ! python3 scripts/tidy.py; then
  echo "tidy: clang-tidy has findings in src/ (mend them, or NOLINT with the reason)" >&2
  exit 1
fi
echo "tidy: src/ clean"
