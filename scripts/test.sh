#!/usr/bin/env bash
# Installs what the tests need, builds everything twice (plain and with
# AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
# The word counts the program ships (made once per machine).
TAVORIN_DICTIONARY_COUNTS=$(scripts/dictionary-counts.sh)
export TAVORIN_DICTIONARY_COUNTS

echo "== format"
scripts/check-format.sh

# One X server with a light window manager for the tests that need a real desktop.
source scripts/xsession.sh
start_x_session

# Compiled objects are cached per machine, beside the Qt for Windows build, so
# a run from empty build folders recompiles only what changed.
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-/var/cache/tavorin/ccache}
  mkdir -p "$CCACHE_DIR" 2>/dev/null || export CCACHE_DIR=$HOME/.cache/tavorin-ccache
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_preset() {
  echo "== build: $1"
  local started=$SECONDS
  cmake --preset "$1" -DTAVORIN_DICTIONARY_COUNTS="$TAVORIN_DICTIONARY_COUNTS" >/dev/null
  cmake --build --preset "$1"
  echo "== test: $1 (built in $((SECONDS - started)) s)"
  started=$SECONDS
  ctest --preset "$1"
  echo "== $1: tests took $((SECONDS - started)) s"
}

# The Windows program (its zip; Qt for Windows is built once per machine) and
# the cross-built core and Win32 tests, run under Wine in a throwaway prefix on
# the same X server, the program's own tests against the unpacked zip.
run_windows() {
  scripts/windows-package.sh
  echo "== build: win64"
  cmake --preset win64 >/dev/null
  cmake --build --preset win64
  echo "== test: win64 (Wine)"
  (
    wine_started=$SECONDS
    scratch=$(mktemp -d)
    WINEPREFIX="$scratch/prefix"
    export WINEPREFIX
    trap 'scripts/wine.sh --stop; rm -rf "$scratch"' EXIT
    unzip -q build/win64-gui/Tavorin-*-win64.zip -d "$scratch/unpacked"
    TAVORIN_WINDOWS_PROGRAM=$(echo "$scratch"/unpacked/Tavorin-*-win64)
    export TAVORIN_WINDOWS_PROGRAM
    scripts/wine.sh --prepare
    ctest --preset win64
    echo "Wine: prefix and tests took $((SECONDS - wine_started)) s"
  )
}

run_preset dev
echo "== package"
scripts/package-test.sh
echo "== fuzz"
scripts/fuzz.sh 20
run_windows
run_preset asan
if command -v ccache >/dev/null; then echo "== compiler cache"; ccache --show-stats; fi
echo "== whole run: $SECONDS s"
