#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Leaves the program idle under a virtual X server, then plays: the idle
# animation must not leak, and the window must still answer afterwards.
#   sh scripts/soak.sh [APP]       (APP defaults to build/app/velmora)
# SOAK_MINUTES (10) is the idle time. Resident memory (VmRSS) is read after
# the first minute and at the end: it may grow by SOAK_LIMIT_KIB (2048) at
# most. Then a new game is dealt, the free cards are pressed in pairs, and
# some must go, the clock must move on, and 終了 must end the program.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build/app/velmora}
minutes=${SOAK_MINUTES:-10}
limit=${SOAK_LIMIT_KIB:-2048}
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$app" ] || fail "no program at $app (build it first: sh scripts/build.sh)"

. "$root/tests/lib/xvfb.sh"
. "$root/tests/lib/screen.sh"
CLICK_PAUSE=0.15
start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
xvfb=$XVFB_PID

"$app" >"$work/app.log" 2>&1 &
pid=$!
window=$(wait_for_window 'ピラミッド' "$pid") || fail "the Pyramid window never mapped"
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X
wy=$Y

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"; }

echo "idle for $minutes minutes on $DISPLAY"
sleep 60
alive
first=$(rss)
echo "VmRSS after 1 minute: $first KiB"
sleep $(((minutes - 1) * 60))
alive
last=$(rss)
growth=$((last - first))
echo "VmRSS after $minutes minutes: $last KiB (grew by $growth KiB, limit $limit)"

# An end-of-game box, if one opened, is answered.
answer_box() {
  for box in $(xdotool search --onlyvisible --name 'velmora' 2>/dev/null); do
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
  done
}
teal=0,128,128
# A checksum of the clock's pixels on the last shot.
clock_sum() { convert "$work/shot.png" -crop "158x32+$((wx + 340))+$((wy + 686))" -format '%#' info:; }

# The fifteen cards free in a full deal, by the middle of each: the stock's
# front row and the pyramid's bottom row; and a point that only shows the
# table once that card is gone (below the card it covered).
stock_x() { echo $((150 + 76 * ($1 - 1))); }
pyramid_x() { echo $((188 + 76 * ($1 - 1))); }

click 240 703 # 新しいゲーム開始
await 4 4 $teal "no new game: the table is not teal"
clock_before=$(clock_sum)

# Every pair of free cards once: a King goes on its own press, a pair that
# makes 13 goes on the second press, anything else only cancels the pick.
points=""
for c in 1 2 3 4 5 6 7 8; do points="$points $(stock_x "$c"),600"; done
for c in 1 2 3 4 5 6 7; do points="$points $(pyramid_x "$c"),360"; done
for a in $points; do
  for b in $points; do
    [ "$a" = "$b" ] && continue
    click "${a%,*}" "${a#*,}"
    click "${b%,*}" "${b#*,}"
    answer_box
  done
done
alive
shoot
taken=0
for c in 1 2 3 4 5 6 7 8; do [ "$(pixel "$(stock_x "$c")" 640)" = "$teal" ] && taken=$((taken + 1)); done
for c in 1 2 3 4 5 6 7; do [ "$(pixel "$(pyramid_x "$c")" 400)" = "$teal" ] && taken=$((taken + 1)); done
echo "free cards taken by the presses: $taken"
clock_after=$(clock_sum)

click 745 703 # 終了
wait_for_exit "$pid" 5 || fail "the program still runs 5 s after 終了"
wait "$pid"
status=$?
pid=""

[ "$growth" -le "$limit" ] || fail "resident memory grew by $growth KiB while idle"
[ "$taken" -gt 0 ] || fail "no card was taken after the soak"
[ "$clock_before" != "$clock_after" ] || fail "the clock did not move on"
[ "$status" -eq 0 ] || fail "exit status $status after 終了"
echo "PASS"
