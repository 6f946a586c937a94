#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine and starts the
# installed program: its window must appear, and a second start must end at once.
# Expects a display (scripts/test.sh provides one).
set -euo pipefail
cd "$(dirname "$0")/.."

(cd build/dev && cpack -G DEB >/dev/null)
package=$(ls -t build/dev/tavorin_*.deb | head -n 1)
echo "package: $package"
dpkg-deb --field "$package" Depends
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "./$package" >/dev/null

home=$(mktemp -d)
runtime=$(mktemp -d)
cleanup() {
  [[ -n "${first:-}" ]] && kill "$first" 2>/dev/null || true
  rm -rf "$home" "$runtime"
}
trap cleanup EXIT

export HOME="$home" XDG_RUNTIME_DIR="$runtime" XDG_DATA_HOME=
/usr/bin/tavorin &
first=$!
# A first start tells that there is no storage box file yet; answer it.
if box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tavorin$' | head -n 1); then
  xdotool windowactivate --sync "$box" key Return
fi
if ! timeout 20 xdotool search --sync --onlyvisible --name 'Tavorin V5.0' >/dev/null; then
  echo "package: the installed program showed no window" >&2
  exit 1
fi

start=$(date +%s%N)
timeout 10 /usr/bin/tavorin
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "package: second start ended at once ($elapsed_ms ms)"

kill -TERM "$first"
wait "$first"
first=
for file in tavorin.ini tavorin_memo.ini tavorin_pronunciation.ini tavorin_apps.ini; do
  [[ -f "$home/.local/share/tavorin/$file" ]] || { echo "package: no $file in the user's data folder" >&2; exit 1; }
done
echo "package: installed program ran, kept its data in the user's data folder"

# The installed text tool restores from the counts the package carries, when
# the build was given them; never to a spelling the dictionary flags as
# obsolete ("pára").
if [[ -f /usr/share/tavorin/dictionary/pt_BR.words ]]; then
  restored=$(echo "informacao voce nao para de falar" | /usr/bin/tavorin-text restore 2>"$home/restore.err")
  if [[ $restored != "informação você não para de falar" || -s $home/restore.err ]]; then
    echo "package: tavorin-text restore gave '$restored'; $(cat "$home/restore.err")" >&2
    exit 1
  fi
  echo "package: installed word counts restore accents ('$restored')"
fi
