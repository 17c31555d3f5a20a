#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on its own virtual screen and plays it as a player would:
# the window maps alone at its size, a new game lays the cards out on the teal
# table, the rules button toggles the yellow box, a click on the box hides it
# while a press dragged off it does not, and the close button ends
# the program with status 0.
set -u
app=$1
work=$(mktemp -d)
fail() { echo "FAIL: $*"; [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/e2e_pyramid_failure.png"; exit 1; }

. "$(dirname "$0")/../lib/xvfb.sh"
. "$(dirname "$0")/../lib/screen.sh"
start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
xvfb=$XVFB_PID
cleanup() { kill "$app_pid" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

"$app" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(wait_for_window 'ピラミッド' "$app_pid")
[ -n "$window" ] || fail "the Pyramid window never mapped"

# Only the Pyramid window is mapped; the card-sheet and Simon windows never are.
visible=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done)
echo "mapped windows: $visible"
[ "$(printf '%s\n' "$visible" | grep -c .)" -eq 1 ] || fail "expected one mapped window, saw: $visible"
printf '%s\n' "$visible" | grep -q 'トランプソリテア　ピラミッド　' || fail "wrong caption: $visible"
xdotool search --onlyvisible --name 'シンプルサイモン' >/dev/null 2>&1 && fail "the Simon window is mapped"
xdotool search --onlyvisible --name 'FormTrump' >/dev/null 2>&1 && fail "the card-sheet window is mapped"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 840 ] && [ "$HEIGHT" = 727 ] || fail "client size ${WIDTH}x$HEIGHT, expected 840x727"
wx=$X; wy=$Y

teal=0,128,128; black=0,0,0; white=255,255,255; yellow=255,255,0

# Each look waits for what the click before it changed (tests/lib/screen.sh).
await 200 200 $yellow "the rules box is shown at start"

click 240 703   # 新しいゲーム開始
await 4 4 $teal "the table is teal in a game"
await 830 450 $teal "the table is teal in a game"
await 380 30 $black "the apex card's left frame"
await 451 30 $white "the apex card's white right strip"
await 452 30 $teal "the table right of the apex"
await 152 330 $black "the left frame of pyramid cell (7,1)"
await 646 600 $black "the left frame of stock cell (10,8)"
await 717 600 $white "the white strip of stock cell (10,8)"
await 718 600 $teal "the table right of the stock"
await 200 200 $teal "the rules box hides when a game button takes the focus"

click 603 704   # ルール
await 200 200 $yellow "the rules button shows the box"

# A press on the box let go over the table is no click: the box stays. That
# changes nothing to wait for, so a right click on the box follows: its edit
# menu, a window of its own, maps only if the box was still there when the
# program took the click, as it takes its input in order. On the table a
# right click would only pick a card.
# With no window manager a window of its own lies right on the root window;
# the windows inside the Pyramid window (its bar's and its clock's) do not.
others() { xdotool search --onlyvisible --maxdepth 1 --class . 2>/dev/null | grep -vx "$window"; }
# until_others SOME|NONE WHAT: waits until another window of the program is
# mapped, or none is, SCREEN_WAIT seconds at most.
until_others() {
  deadline=$(($(date +%s) + ${SCREEN_WAIT:-10}))
  while :; do
    case $1 in SOME) [ -n "$(others)" ] && return 0 ;; NONE) [ -z "$(others)" ] && return 0 ;; esac
    [ "$(date +%s)" -lt "$deadline" ] || fail "$2 (still not so after ${SCREEN_WAIT:-10} s)"
    sleep 0.05
  done
}
xdotool mousemove $((wx + 422)) $((wy + 338)) mousedown 1 mousemove $((wx + 60)) $((wy + 60)) mouseup 1
click 422 338 3
until_others SOME "a press on the box dragged off before its release leaves it: a right click on it opens no edit menu"
xdotool key Escape
until_others NONE "the box's edit menu does not close on Escape"
await 200 200 $yellow "the box is still shown"
click 422 338
await 200 200 $teal "a click on the box hides it"

click 603 704
await 200 200 $yellow "the rules button shows the box again"
click 603 704
await 200 200 $teal "the rules button hides the box again"

started=$(date +%s%N)
click 745 703   # 終了
wait_for_exit "$app_pid" 2 || fail "the program still runs 2 s after 終了"
wait "$app_pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after 終了"
echo "ended $(( ($(date +%s%N) - started) / 1000000 )) ms after the click, status 0"
echo "PASS"
