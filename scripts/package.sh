#!/usr/bin/env bash
# Builds the Debian package from build/ (made by scripts/test.sh) and installs it, and the
# plain `cmake --install`, into temporary roots, checking that every file lands.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build --target lotrix lotrix-cli lotrix-pdf lotrix_manual_pdf
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install build --prefix "$root/install" >/dev/null
(cd build && cpack -G DEB -B "$root/deb" >/dev/null)
deb=$(ls "$root"/deb/*.deb)
dpkg-deb -x "$deb" "$root/package"
expected=(bin/lotrix bin/lotrix-cli "share/lotrix/Lotrix. Описание.pdf" "share/lotrix/Lotrix. Manual.pdf"
          share/applications/lotrix.desktop
          share/icons/hicolor/scalable/apps/lotrix.svg share/metainfo/io.github.lotrix.metainfo.xml
          "share/lotrix/examples/6x49 canada lotto.txt" share/lotrix/wheels/9-3-2-2.txt
          share/doc/lotrix/copyright lib/lotrix/liblotrix-pdf.so)
for file in "${expected[@]}"; do
  for place in "$root/install/$file" "$root/package/usr/$file"; do
    [ -e "$place" ] || { echo "package: $place is missing" >&2; exit 1; }
  done
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "package: no Qt dependency" >&2; exit 1; }
# The packaged programs are stripped; the desktop entry and the AppStream data validate.
for program in lotrix lotrix-cli; do
  if readelf -S "$root/package/usr/bin/$program" | grep -q '\.debug_info'; then
    echo "package: bin/$program carries debugging symbols" >&2; exit 1
  fi
done
desktop-file-validate "$root/package/usr/share/applications/lotrix.desktop"
appstreamcli validate --no-net --pedantic "$root/package/usr/share/metainfo/io.github.lotrix.metainfo.xml" >/dev/null
# The installed command-line program runs on an installed example, on Qt Core alone; its PDF
# writer is the installed module.
cli="$root/package/usr/bin/lotrix-cli"
"$cli" validate "$root/package/usr/share/lotrix/examples/6x49 canada lotto.txt" >/dev/null
if readelf -d "$cli" | grep -q 'NEEDED.*libQt6Gui'; then
  echo "package: bin/lotrix-cli links Qt GUI at start" >&2; exit 1
fi
"$cli" report range --series-text "3 7 7 1 3" --format pdf --output "$root/range.pdf"
head -c 4 "$root/range.pdf" | grep -q '%PDF' || { echo "package: no PDF from lotrix-cli" >&2; exit 1; }
echo "package: $(basename "$deb") installs every file"
