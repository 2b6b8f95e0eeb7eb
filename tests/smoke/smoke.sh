#!/bin/sh
# Starts molan under Xvfb, waits for the calculator caption, then ends it.
set -u
program="$1"
caption='墨岚—数学工具—计算器 '
display_number=$(( 90 + $$ % 100 ))
workdir=$(mktemp -d)
trap 'kill "$app" "$xvfb" 2>/dev/null; rm -rf "$workdir"' EXIT

Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$display_number"
for _ in $(seq 50); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$program" >"$workdir/molan.log" 2>&1 &
app=$!
for _ in $(seq 100); do
  if xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\"" >/dev/null; then
    echo "calculator window appeared"
    exit 0
  fi
  if ! kill -0 "$app" 2>/dev/null; then
    echo "molan ended before its window appeared"; cat "$workdir/molan.log"; exit 1
  fi
  sleep 0.2
done
echo "no window captioned '$caption'"; xwininfo -root -tree; cat "$workdir/molan.log"
exit 1
