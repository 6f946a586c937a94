#!/usr/bin/env bash
# Builds a static hunspell for Windows (x86_64-w64-mingw32) from Debian's
# source, once per machine, into a cache outside the repository, and prints
# its prefix (lib/libhunspell.a, include/hunspell/*.hxx).
#   scripts/hunspell-windows.sh           build when the cache lacks it
#   scripts/hunspell-windows.sh --prefix  print the prefix only
# Takes a minute or two; later runs return at once.
set -euo pipefail
# All in one function, read whole before it runs.
main() {
  cd "$(dirname "$0")/.."
  source scripts/deb-src.sh

  scripts/deps.sh windows >&2

  # The same version as the Linux build links.
  version=$(dpkg-query -W -f='${source:Version}' libhunspell-dev)
  upstream=${version%%-*}
  prefix=${TAVORIN_QT_CACHE:-/var/cache/tavorin}/hunspell-$upstream-mingw64

  [[ ${1:-} == --prefix ]] && { echo "$prefix"; exit 0; }
  [[ -e $prefix/.complete ]] && { echo "$prefix"; exit 0; }

  mkdir -p "$(dirname "$prefix")"
  exec 8>"$prefix.lock"
  flock 8
  [[ -e $prefix/.complete ]] && { echo "$prefix"; exit 0; }

  # Debian's source packages: the same suites as the binary ones.
  ensure_deb_src

  work=$(mktemp -d "${TMPDIR:-/tmp}/tavorin-hunspell-windows.XXXXXX")
  trap 'rm -rf "$work"' EXIT

  echo "Fetching the source of hunspell $version" >&2
  (cd "$work" && apt-get source --download-only -qq "hunspell=$version" >&2)
  tar -xf "$work"/hunspell_*.orig.tar.* -C "$work"
  source_dir=$(echo "$work"/hunspell-*/)

  # The library's own sources build with a few lines of CMake.
  cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(hunspell CXX)
file(GLOB sources ${source_dir}src/hunspell/*.cxx)
add_library(hunspell STATIC \${sources})
target_compile_definitions(hunspell PRIVATE HUNSPELL_STATIC BUILDING_LIBHUNSPELL)
target_include_directories(hunspell PRIVATE ${source_dir}src/hunspell)
install(TARGETS hunspell ARCHIVE DESTINATION lib)
install(FILES ${source_dir}src/hunspell/hunspell.hxx ${source_dir}src/hunspell/hunspell.h
              ${source_dir}src/hunspell/hunvisapi.h ${source_dir}src/hunspell/w_char.hxx
              ${source_dir}src/hunspell/atypes.hxx
        DESTINATION include/hunspell)
CMAKE
  # hunvisapi.h is made from a template by the autotools build.
  if [[ ! -e ${source_dir}src/hunspell/hunvisapi.h ]]; then
    sed -e 's/@HAVE_VISIBILITY@/0/' "${source_dir}src/hunspell/hunvisapi.h.in" >"${source_dir}src/hunspell/hunvisapi.h"
  fi
  cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$work/build" >&2
  rm -rf "$prefix"
  cmake --install "$work/build" >/dev/null
  touch "$prefix/.complete"
  echo "$prefix"
}
main "$@"
