#!/usr/bin/env bash
# Builds Qt for Windows (qtbase: Core, Gui, Widgets, the windows platform plugin
# and the Windows styles, as DLLs) from Debian's source with mingw-w64, once per
# machine, into a cache outside the repository. Prints the prefix when done.
#   scripts/qt-windows.sh           build when the cache lacks it, print its prefix
#   scripts/qt-windows.sh --prefix  print the prefix only, building nothing
# The first build takes 25-35 minutes on two cores; later runs return at once.
set -euo pipefail
# All in one function, read whole before it runs: a long build must not pick up
# an edit of this file made meanwhile.
main() {
  cd "$(dirname "$0")/.."
  source scripts/deb-src.sh

  scripts/deps.sh windows >&2

  # The source must be the very version of Debian's host tools, which the cross
  # build runs; the cache is keyed by it.
  host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
  qt_version=${host_version%%[+-]*}
  prefix=${TAVORIN_QT_CACHE:-/var/cache/tavorin}/qt-$qt_version-mingw64

  [[ ${1:-} == --prefix ]] && { echo "$prefix"; exit 0; }
  if [[ -e $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
  fi

  mkdir -p "$(dirname "$prefix")"
  # One build at a time; a second caller waits for the first and reuses its work.
  exec 8>"$prefix.lock"
  flock 8
  if [[ -e $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
  fi

  # Debian's source packages: the same suites as the binary ones.
  ensure_deb_src

  work=$(mktemp -d "${TMPDIR:-/tmp}/tavorin-qt-windows.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  started=$SECONDS

  echo "Fetching the source of qt6-base $qt_version" >&2
  (cd "$work" && apt-get source --download-only -qq "qt6-base=$host_version" >&2)
  tar -xJf "$work"/qt6-base_*.orig.tar.xz -C "$work"
  source_dir=$(echo "$work"/qtbase-everywhere-src-*)

  # Debian's tarball lacks the tablet header, so tablet events are off. OpenGL
  # stays on: the windows platform plugin of this version needs it to compile.
  echo "Configuring Qt for Windows (mingw-w64, shared)" >&2
  cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DTAVORIN_MINGW_RUNTIME=shared \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; }

  echo "Building Qt for Windows (every 100th step shown)" >&2
  # Ninja's status lines, thinned out so that a log stays readable.
  show_progress() {
    local line step
    while IFS= read -r line; do
      [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
      step=${BASH_REMATCH[1]}
      if ((step % 100 == 0 || step == BASH_REMATCH[2])); then echo "  [$step/${BASH_REMATCH[2]}] $(date +%T)"; fi
    done
  }
  if ! cmake --build "$work/build" --parallel "$(nproc)" 2>&1 | tee "$work/build.log" | show_progress >&2; then
    grep -B2 -A20 -m1 'FAILED' "$work/build.log" >&2
    exit 1
  fi
  # An unfinished install (a run cut short) has no stamp and is replaced whole.
  rm -rf "$prefix"
  cmake --install "$work/build" >/dev/null
  touch "$prefix/.complete"
  echo "Qt for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
  echo "$prefix"
}
main "$@"
