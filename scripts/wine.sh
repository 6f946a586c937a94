#!/usr/bin/env bash
# Runs a Windows program under Wine, headless and quiet: no Mono or Gecko
# install dialogs, no debug chatter. The prefix is WINEPREFIX, by default a
# private one in the temporary folder, made on first use.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/tavorin-wine-$(id -u)}
exec /usr/lib/wine/wine64 "$@"
