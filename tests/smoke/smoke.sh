#!/bin/sh
# Starts molan under Xvfb and uses it as a person would, with real X input:
# the calculator appears; a click on 进制 opens the converter; "10" typed
# straight away converts to «1010». The result is read back the way a user
# copies it: Tab into the output box (which selects it) and Ctrl+C, then the
# X clipboard is read with xclip.
set -u
program="$1"
calculator='墨岚—数学工具—计算器 '
converter='墨岚—数学工具—进制转换器'
workdir=$(mktemp -d)
app=""
xvfb=""
trap 'kill $app "$xvfb" 2>/dev/null; rm -rf "$workdir"' EXIT

. "$(dirname "$0")/../support/x_session.sh"
require_tools Xvfb xwininfo xdotool xclip
start_screen 1280x1024

QT_QPA_PLATFORM=xcb "$program" >"$workdir/molan.log" 2>&1 &
app=$!
calculator_id=$(wait_for_window "$calculator" 200) || fail "no window captioned '$calculator'"
echo "calculator window appeared"

# 进制 is Command38: left 1320, top 10800, 855 × 495 twips, 15 twips a pixel.
# A window just mapped may not take input yet, so the click is repeated until
# the converter shows.
converter_id=""
for _ in $(seq 10); do
  xdotool mousemove --window "$calculator_id" 116 736 click 1
  converter_id=$(wait_for_window "$converter" 20) && break
done
[ -n "$converter_id" ] || fail "进制 opened no window captioned '$converter'"
echo "converter opened by a click on 进制"

for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(printf '%d' "$converter_id")" ] && break
  sleep 0.1
done
# X delivers these in order, so Tab and Ctrl+C reach the converter after the digits.
xdotool type --delay 50 10
xdotool key Tab ctrl+c
result=""
for _ in $(seq 50); do
  result=$(timeout 2 xclip -o -selection clipboard 2>/dev/null)
  [ "$result" = "1010" ] && { echo "typing 10 gave 1010"; exit 0; }
  sleep 0.1
done
fail "typing 10 into the converter gave '$result' instead of 1010"
