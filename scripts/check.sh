#!/usr/bin/env bash
# Hygiene that CI enforces before it builds: every C++ file formatted by the committed
# .clang-format, every room of src/ including only the rooms below it (src/layers.txt), the
# translations up to date and translated. `scripts/check.sh --fix` first formats the files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.inc')
if [ "${1:-}" = --fix ]; then
  # Formats every file the check would complain about, in place; then checks the rest.
  clang-format -i "${files[@]}"
fi
format_log=$(mktemp)
trap 'rm -f "$format_log"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$format_log"; then
  grep -E 'warning|error' "$format_log" | head -n 20
  echo "check: these files are not clang-format clean (run: scripts/check.sh --fix)" >&2
  exit 1
fi

status=0
# The layer rule, from the one table src/layers.txt: a room includes only itself and the rooms
# it stands on, followed down; the engine's rooms include no widget or GUI header.
declare -A stands_on=()
rooms=()
while read -r room below; do
  [[ -z "$room" || "$room" == \#* ]] && continue
  rooms+=("$room")
  stands_on[$room]="$below"
done <src/layers.txt
below_of() {  # every room under $1, followed down
  local seen=" " queue=(${stands_on[$1]}) room
  while [ ${#queue[@]} -gt 0 ]; do
    room=${queue[0]}
    queue=("${queue[@]:1}")
    [[ "$seen" == *" $room "* ]] && continue
    seen+="$room "
    # shellcheck disable=SC2206
    queue+=(${stands_on[$room]})
  done
  echo "$seen"
}
for room in "${rooms[@]}"; do
  allowed=" $room $(below_of "$room") "
  while IFS=: read -r file line target; do
    target_room=""
    for other in "${rooms[@]}"; do
      [[ "$target" == "$other"/* ]] && target_room=$other
    done
    if [ -n "$target_room" ] && [[ "$allowed" != *" $target_room "* ]]; then
      echo "$file:$line: includes $target"
      echo "check: src/$room includes src/$target_room, which is not below it (src/layers.txt)" >&2
      status=1
    fi
  done < <(git grep -nE '^#include "' -- "src/$room/" | sed -E 's/^([^:]*):([0-9]*):#include "([^"]*)".*/\1:\2:\3/')
done
if git grep -nE '#include <Qt(Widgets|Gui|PrintSupport|Charts)|#include <Q(Widget|Application|GuiApplication|PushButton|Label|Painter|Image|Font)>' \
    -- src/engine; then
  echo "check: the engine includes a widget or GUI header" >&2
  status=1
fi
# No include climbs out of its folder.
if git grep -nE '#include "\.\./' -- src tests bench fuzz tools; then
  echo "check: an include names a path with ../ (include from src/ instead)" >&2
  status=1
fi

# Texts in two languages go through Qt's translation system, never through a language test.
if git grep -nE 'russian \?|bool russian\b|IsRussian\(' -- src; then
  echo "check: a text chosen by a language test; mark it for translation (tr) instead" >&2
  status=1
fi
# The translations hold every text of the code, each translated: the program's (every folder
# of src/ but cli/) and lotrix-cli's own, in Russian and in German. A German text its translator
# was not sure of may stay marked unfinished, but none is empty.
lupdate=/usr/lib/qt6/bin/lupdate
fresh=$(mktemp -d)
trap 'rm -rf "$fresh" "$format_log"' EXIT
program_dirs=$(find src -mindepth 1 -maxdepth 1 -type d ! -name cli | sort)
check_ts() {
  local ts=$1
  shift
  cp "$ts" "$fresh/"
  "$lupdate" -silent -no-obsolete -locations none -I src "$@" -ts "$fresh/$(basename "$ts")"
  if ! cmp -s "$ts" "$fresh/$(basename "$ts")"; then
    echo "check: $ts is not up to date with the code (cmake --build build --target update_translations, then translate)" >&2
    status=1
  fi
  if ! python3 scripts/ts_complete.py "$ts"; then
    echo "check: $ts has texts without a translation" >&2
    status=1
  fi
}
for language in ru de; do
  # shellcheck disable=SC2086
  check_ts "translations/lotrix_$language.ts" $program_dirs
  check_ts "translations/lotrix-cli_$language.ts" src/cli
done

# The English texts spelled right (British spelling, as the project writes).
python3 scripts/spelling.py || status=1

[ $status -eq 0 ] && echo "check: format, layers, translations and spelling clean"
exit $status
