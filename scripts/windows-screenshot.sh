#!/usr/bin/env bash
# Renders docs/screenshots/windows.png: the Windows program, unpacked from its
# zip, under Wine on Xvfb, with a few words typed into its editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/deps.sh docs
scripts/windows-package.sh

source scripts/xsession.sh
start_x_session
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
trap 'scripts/wine.sh --stop; rm -rf "$scratch"; kill $X_WM_PID $X_SERVER_PID 2>/dev/null || true' EXIT
unzip -q build/win64-gui/Tavorin-*-win64.zip -d "$scratch"
scripts/wine.sh --prepare
scripts/wine.sh "$(echo "$scratch"/Tavorin-*-win64)/tavorin.exe" &

window=
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Tavorin V5' 2>/dev/null | head -n 1) || true
  [[ -n $window ]] && break
  sleep 0.2
done
[[ -n $window ]] || { echo "The program's window did not appear" >&2; exit 1; }
sleep 4
# Into the editor: marks become accents as they are typed.
xdotool mousemove --window "$window" 450 300 click 1
xdotool type --delay 60 'nao voce esta'
sleep 1
mkdir -p docs/screenshots
import -window "$window" docs/screenshots/windows.png
echo "docs/screenshots/windows.png"
