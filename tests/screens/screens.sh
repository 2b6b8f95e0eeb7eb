#!/bin/sh
# The screens students have, under Xvfb with real X input:
# - on a 1366 × 768 screen the calculator is drawn smaller and its bottom row
#   is on the screen: a click on 进制, where the smaller window puts it, opens
#   the converter; every window fits the screen (screen_checks);
# - with QT_SCALE_FACTOR=2 the grapher's canvas is drawn at two device pixels
#   to a pixel (screen_checks).
# With MOLAN_SCREENSHOTS set to a folder (and ImageMagick's import at hand) a
# screenshot of each screen is left there.
set -u
program="$1"
checks="$2"
calculator='墨岚—数学工具—计算器 '
converter='墨岚—数学工具—进制转换器'
workdir=$(mktemp -d)
app=""
xvfb=""
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$workdir"' EXIT

. "$(dirname "$0")/../support/x_session.sh"
require_tools Xvfb xwininfo xdotool

screenshot() {
  if [ -n "${MOLAN_SCREENSHOTS:-}" ] && command -v import >/dev/null; then
    import -window root "$MOLAN_SCREENSHOTS/$1.png"
  fi
}

# A field of xwininfo for the window: "Height", "Absolute upper-left Y" …
window_field() {
  xwininfo -id "$1" | sed -n "s/^ *$2: *//p"
}

start_screen 1366x768
QT_QPA_PLATFORM=xcb "$checks" >"$workdir/checks.log" 2>&1 || { cat "$workdir/checks.log"; fail "checks failed on 1366x768"; }
echo "1366x768: every window fits; the canvas is drawn at its pixels"

QT_QPA_PLATFORM=xcb "$program" >"$workdir/molan.log" 2>&1 &
app=$!
calculator_id=$(wait_for_window "$calculator" 200) || fail "no window captioned '$calculator'"
height=$(window_field "$calculator_id" Height)
width=$(window_field "$calculator_id" Width)
top=$(window_field "$calculator_id" "Absolute upper-left Y")
[ "$height" -lt 773 ] || fail "the calculator is $height pixels tall on a 768-pixel screen"
[ $(( top + height )) -le 768 ] || fail "the calculator reaches below the screen ($top + $height)"
echo "calculator drawn at ${width}x$height"
screenshot calculator-1366x768

# 进制 (Command38): left 1320, top 10800, 855 × 495 twips of the 6750 × 11595
# client area, at the scale the window was drawn.
x=$(( (1320 + 855 / 2) * width / 6750 ))
y=$(( (10800 + 495 / 2) * height / 11595 ))
converter_id=""
for _ in $(seq 10); do
  xdotool mousemove --window "$calculator_id" "$x" "$y" click 1
  converter_id=$(wait_for_window "$converter" 20) && break
done
[ -n "$converter_id" ] || fail "a click on 进制 at ($x, $y) opened no converter"
echo "the bottom row is on the screen: 进制 opened the converter"
kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=""

start_screen 2732x1536
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$checks" >"$workdir/checks.log" 2>&1 || { cat "$workdir/checks.log"; fail "checks failed at QT_SCALE_FACTOR=2"; }
echo "QT_SCALE_FACTOR=2: the canvas is drawn at two device pixels to a pixel"
exit 0
