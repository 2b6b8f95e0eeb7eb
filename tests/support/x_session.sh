# Shared by the tests that start molan under Xvfb and use it with real X
# input. The sourcing script sets workdir, app and xvfb (the last two empty
# at first) and removes them on exit.

fail() {
  echo "$1"; cat "$workdir/molan.log" 2>/dev/null; exit 1
}

# require_tools TOOL...: each must be installed (scripts/setup installs them).
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "this test needs $tool (scripts/setup installs it)"; exit 1; }
  done
}

# start_screen WIDTHxHEIGHT: a fresh X server of that size on $DISPLAY. The
# server picks a free display number itself, so tests running side by side
# never share (or kill) each other's screen.
start_screen() {
  [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
  : >"$workdir/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    number=$(cat "$workdir/display")
    if [ -n "$number" ]; then
      export DISPLAY=":$number"
      xwininfo -root >/dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  fail "Xvfb did not start at $1"
}

# The X window id of the top-level window with this exact caption, if shown.
window_id() {
  xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | awk '{ print $1; exit }'
}

# Waits up to $2 tenths of a second for the window captioned $1.
wait_for_window() {
  for _ in $(seq "$2"); do
    id=$(window_id "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
