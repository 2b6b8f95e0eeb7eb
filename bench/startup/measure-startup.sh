#!/bin/sh
# Start-up of molan against an empty Qt window of the calculator's size:
# launch to the window mapped, under a private Xvfb, the two programs taking
# turns (after one untimed run each to warm the caches), median of each and
# their ratio; and the same for the CPU time each had used by then.
#   bench/startup/measure-startup.sh [BUILD_DIR] [RUNS]
# BUILD_DIR (default build/release) is configured with -DMOLAN_BENCH=ON,
# best as a Release build.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
runs=${2:-21}
program="$build/src/app/molan"
empty="$build/bench/startup/startup_empty_window"
timer="$build/bench/startup/startup_map_timer"
calculator='墨岚—数学工具—计算器 '
for file in "$program" "$empty" "$timer"; do
  [ -x "$file" ] || { echo "missing $file: build $build with -DMOLAN_BENCH=ON"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "this needs Xvfb (scripts/setup installs it)"; exit 1; }

workdir=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$workdir"' EXIT
# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
[ -s "$workdir/display" ] || { echo "Xvfb did not start"; cat "$workdir/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$workdir/display")"
export QT_QPA_PLATFORM=xcb
# The program's remembered choices stay out of the user's own settings.
export XDG_CONFIG_HOME="$workdir/config"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# timed CAPTION PROGRAM: one launch, its milliseconds on stdout.
timed() {
  "$timer" "$@" 2>>"$workdir/log" || { cat "$workdir/log"; exit 1; }
}
timed "$calculator" "$program" >/dev/null
timed startup-empty-window "$empty" >/dev/null
for _ in $(seq "$runs"); do
  timed "$calculator" "$program" >>"$workdir/program"
  timed startup-empty-window "$empty" >>"$workdir/empty"
done

# median FILE COLUMN
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
report() {
  program_ms=$(median "$workdir/program" "$2")
  empty_ms=$(median "$workdir/empty" "$2")
  awk -v what="$1" -v p="$program_ms" -v e="$empty_ms" \
    'BEGIN { printf "%-22s molan %7.2f ms   empty window %7.2f ms   ratio %.2f\n", what, p, e, p / e }'
}
echo "median of $runs launches each:"
report "launch to mapped" 1
# The CPU the program used by then, less swayed by other work on the machine.
report "CPU used until mapped" 2
