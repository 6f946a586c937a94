#!/usr/bin/env bash
# Installs what is missing, builds Tavorin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
# The word counts behind accent restoration (a minute once); without them the
# program still runs and restores only what the dictionary alone is sure of.
counts=$(scripts/dictionary-counts.sh) || {
  echo "Word counts could not be made; accents are restored from the dictionary alone." >&2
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
