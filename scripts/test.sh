#!/usr/bin/env bash
# Installs what the tests need, builds everything twice (plain and with
# AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

# One X server with a light window manager for the tests that need a real desktop.
source scripts/xsession.sh
start_x_session

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_preset() {
  echo "== build: $1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
  echo "== test: $1"
  ctest --preset "$1"
}

run_preset dev
echo "== fuzz"
scripts/fuzz.sh 20
run_preset asan
