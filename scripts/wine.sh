#!/usr/bin/env bash
# Runs a Windows program under Wine, headless and quiet (no Mono or Gecko
# install dialogs, no debug chatter), in the prefix WINEPREFIX: by default a
# private one in the temporary folder, made on first use.
#   scripts/wine.sh PROGRAM.exe [ARGS...]   run it, with its exit code (WINE_LOCALE: its locale)
#   scripts/wine.sh --prepare               make the prefix now
#   scripts/wine.sh --stop                  end the prefix's Wine processes
set -euo pipefail

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/tavorin-wine-$(id -u)}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

prepare() {
  [[ -e $WINEPREFIX/.tavorin-ready ]] && return
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [[ ! -e $WINEPREFIX/.tavorin-ready ]]; then
    "$wine" wineboot --init >/dev/null 2>&1 || true
    # No virtual desktop: inside one, Qt places its popup menus away from the
    # pointer and they never take the keyboard.
    # The registry reaches the disk when the server ends.
    timeout 120 "$wineserver" -w || "$wineserver" -k
    touch "$WINEPREFIX/.tavorin-ready"
  fi
  exec 9>&-
}

case "${1:-}" in
  --prepare) prepare ;;
  --stop) "$wineserver" -k 2>/dev/null || true; "$wineserver" -w 2>/dev/null || true ;;
  "") echo "usage: $0 PROGRAM.exe [ARGS...] | --prepare | --stop" >&2; exit 2 ;;
  *)
    prepare
    # WINE_LOCALE sets the program's locale and so its ANSI code page (ko_KR.UTF-8:
    # 949), whether or not the host has that locale; set here, bash never sees it.
    [[ -n ${WINE_LOCALE:-} ]] && exec env LC_ALL="$WINE_LOCALE" "$wine" "$@"
    exec "$wine" "$@"
    ;;
esac
