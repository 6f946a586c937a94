#!/usr/bin/env bash
# Installs what is missing, builds Tavorin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
cmake --preset dev >/dev/null
cmake --build --preset dev --target tavorin tavorin-text

program=build/dev/tavorin
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to show the window on; to run it under Xvfb: apt-get install -y xvfb && xvfb-run -a $program"
  exit 1
fi
exec "$program"
