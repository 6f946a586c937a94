# Sourced by the scripts that build from Debian's source packages.

# Makes apt see the deb-src entries of the suites it installs from; adds them
# once when there are none.
ensure_deb_src() {
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list; then
    return 0
  fi
  echo "Adding deb-src entries for apt" >&2
  local sources=/etc/apt/sources.list.d/debian.sources
  if [[ -f $sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' "$sources" >/etc/apt/sources.list.d/tavorin-deb-src.sources
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/tavorin-deb-src.list
  fi
  apt-get update -qq
}
