#!/usr/bin/env bash
# Installs what is missing, builds Tavorin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
# The dictionary: spelling and the counts behind accent restoration (a few
# minutes once); without it the program still runs, without either.
counts=$(scripts/dictionary-counts.sh) || {
  echo "The dictionary could not be made; spelling and accent restoration are off." >&2
  counts=
}
cmake --preset dev -DTAVORIN_DICTIONARY_COUNTS="$counts" >/dev/null
cmake --build --preset dev --target tavorin tavorin-text

program=build/dev/tavorin
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to show the window on; to run it under Xvfb: apt-get install -y xvfb && xvfb-run -a $program"
  exit 1
fi
exec "$program"
