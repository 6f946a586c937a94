#!/usr/bin/env bash
# Installs the Debian packages Tavorin needs, only those missing.
#   scripts/deps.sh run    what building and running the program needs
#   scripts/deps.sh test   that, plus what the tests and benchmarks need
#   scripts/deps.sh windows  what building the Windows program needs
#   scripts/deps.sh docs   what making the screenshots needs
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-wayland
  libx11-dev libxtst-dev libuchardet-dev
  hunspell-pt-br hunspell-pt-pt hunspell-tools libhunspell-1.7-0 python3 curl ca-certificates
  fonts-nanum fonts-wqy-microhei fonts-liberation2 fonts-open-sans fonts-dejavu-core xdg-utils qt6-translations-l10n
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox x11-utils xdotool xterm
  clang-14 libclang-rt-14-dev clang-format-14
  desktop-file-utils appstream dpkg-dev
  g++-mingw-w64-x86-64-posix googletest wine64 ccache
)
# Qt for Windows from Debian's source, and the Windows program's zip.
windows_packages=(
  build-essential cmake ninja-build dpkg-dev xz-utils zip unzip
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  g++-mingw-w64-x86-64-posix fonts-nanum
  hunspell-pt-br hunspell-pt-pt hunspell-tools libhunspell-1.7-0 python3 curl ca-certificates
)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  docs) wanted=(imagemagick) ;;
  *) echo "usage: $0 run|test|windows|docs" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then sudo=sudo; else
    echo "Missing packages (run as root to install): ${missing[*]}" >&2; exit 1
  fi
else
  sudo=
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
