# Sourced: starts Xvfb with openbox for the tests and stops both on exit.
start_x_session() {
  # Xvfb picks a free display and takes over locks a killed server left.
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  X_SERVER_PID=$!
  for _ in $(seq 100); do
    [[ -s $ready ]] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$ready")"
  rm -f "$ready"
  openbox >/dev/null 2>&1 &
  X_WM_PID=$!
  # Tests that place or activate windows need the window manager up first.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  trap 'kill $X_WM_PID $X_SERVER_PID 2>/dev/null || true' EXIT
}
