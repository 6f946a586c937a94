#!/usr/bin/env bash
# Renders a screenshot of each page into docs/screenshots under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev --target tavorin_screenshots
source scripts/xsession.sh
start_x_session
QT_QPA_PLATFORM=xcb build/dev/tools/tavorin_screenshots docs/screenshots
ls docs/screenshots
