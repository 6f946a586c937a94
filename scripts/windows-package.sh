#!/usr/bin/env bash
# Builds the Windows program (tavorin.exe with its Qt front end, tavorin-text.exe)
# and leaves the portable zip build/win64-gui/Tavorin-<version>-win64.zip.
# Builds Qt for Windows first when this machine's cache lacks it (see
# scripts/qt-windows.sh: 25-35 minutes once).
set -euo pipefail
cd "$(dirname "$0")/.."

TAVORIN_QT_WINDOWS_PREFIX=$(scripts/qt-windows.sh)
export TAVORIN_QT_WINDOWS_PREFIX
# The dictionary: its forms and the counts behind accent restoration (two minutes once).
TAVORIN_DICTIONARY_COUNTS=${TAVORIN_DICTIONARY_COUNTS:-$(scripts/dictionary-counts.sh)}
export TAVORIN_DICTIONARY_COUNTS

echo "== build: win64-gui"
cmake --preset win64-gui -DTAVORIN_DICTIONARY_COUNTS="$TAVORIN_DICTIONARY_COUNTS" >/dev/null
cmake --build --preset win64-gui
(cd build/win64-gui && cpack --config CPackConfig.cmake >/dev/null)
zip=$(ls build/win64-gui/Tavorin-*-win64.zip)
echo "Windows program: $zip ($(du -k "$zip" | cut -f1) KB)"
