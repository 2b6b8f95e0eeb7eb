#!/bin/sh
# The function explorer in the real program under Xvfb, with real X input:
# 函数 opens the grapher, its list is set to 自定义函数 and x^2-2 typed, 探索
# opens the explorer with that row; the key-point list copied with Ctrl+C
# names the zeros; wheel notches over the plot zoom in until the zeros leave
# the view, and Home brings them back. The screen is tall enough that no
# window is drawn smaller, so the places below hold.
set -u
program="$1"
calculator='墨岚—数学工具—计算器 '
grapher='墨岚—数学工具—函数图像'
explorer='墨岚—数学工具—函数探索'
zero='y₁ 零点 (−√2, 0) ≈ (−1.414213562, 0)'
workdir=$(mktemp -d)
app=""
xvfb=""
trap 'kill $app "$xvfb" 2>/dev/null; rm -rf "$workdir"' EXIT

. "$(dirname "$0")/../support/x_session.sh"
require_tools Xvfb xwininfo xdotool xclip
start_screen 1280x1024

wait_for_focus() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(printf '%d' "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# The clipboard after Ctrl+C in the focused control.
copied() {
  xdotool key ctrl+c
  sleep 0.3
  timeout 2 xclip -o -selection clipboard 2>/dev/null
}

QT_QPA_PLATFORM=xcb "$program" >"$workdir/molan.log" 2>&1 &
app=$!
calculator_id=$(wait_for_window "$calculator" 200) || fail "no window captioned '$calculator'"

# 函数 is Command4: left 3480, top 10800 twips, 15 twips a pixel.
grapher_id=""
for _ in $(seq 10); do
  xdotool mousemove --window "$calculator_id" 260 736 click 1
  grapher_id=$(wait_for_window "$grapher" 20) && break
done
[ -n "$grapher_id" ] || fail "函数 opened no grapher"
wait_for_focus "$grapher_id" || fail "the grapher did not take the focus"

# The family list's arrow (Combo1 ends at 10215 twips), its last entry, then the box hanshu.
xdotool mousemove --window "$grapher_id" 670 18 click 1
sleep 0.5
xdotool key End Return
sleep 0.3
xdotool mousemove --window "$grapher_id" 612 48 click 1
xdotool type --delay 40 'x^2-2'

# 探索 beside 列表: left 8160, top 4440 twips.
explorer_id=""
for _ in $(seq 10); do
  xdotool mousemove --window "$grapher_id" 572 312 click 1
  explorer_id=$(wait_for_window "$explorer" 20) && break
done
[ -n "$explorer_id" ] || fail "探索 opened no window captioned '$explorer'"
echo "探索 opened the explorer"
wait_for_focus "$explorer_id" || fail "the explorer did not take the focus"

# From the y₁ box, Tab passes 显示, 求导, 删除, 添加, the π check box and 切线 to the list.
xdotool key Tab Tab Tab Tab Tab Tab Tab
listed=$(copied)
echo "$listed" | grep -qF "$zero" || fail "the key points of x^2-2 lack '$zero': $listed"
echo "the key-point list names the zeros"

# The middle of the plot is the origin at Home; 15 notches zoom 28 times about it.
eval "$(xdotool getwindowgeometry --shell "$explorer_id")"
xdotool mousemove --window "$explorer_id" $(( WIDTH * 2 / 3 )) $(( HEIGHT / 2 ))
for _ in $(seq 15); do xdotool click 4; sleep 0.05; done
sleep 0.5
listed=$(copied)
echo "$listed" | grep -qF "$zero" && fail "after zooming in the zeros are still listed: $listed"
echo "$listed" | grep -qF 'y₁ 极小值 (0, −2)' || fail "after zooming in the minimum is missing: $listed"
echo "wheel zoom about the pointer left the zeros out of view"

# A click gives the plot the focus; Home restores the view; Shift+Tab ×4 back to the list.
xdotool click 1
xdotool key Home
sleep 0.3
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
listed=$(copied)
echo "$listed" | grep -qF "$zero" || fail "Home did not bring the zeros back: $listed"
echo "Home brought them back"
exit 0
