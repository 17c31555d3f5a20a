#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the game on the screens players have, each under openbox with a top
# bar (openbox's margins) and Qt's scale set as a desktop sets it, and checks
# what a player sees: the window's frame lies inside the area the desktop
# leaves free, and a click where 新しいゲーム開始 is drawn deals (the table
# turns teal). Then the zoom keys: Ctrl+Minus makes the window smaller,
# Ctrl+Plus and Ctrl+= larger but never past the free area, Ctrl+0 back to
# the size that fits; after each the frame is inside and a click on ルール
# shows or hides the rules box. Prints each screen's frame and free area.
set -u
app=$1
work=$(mktemp -d)
screen_name=""
fail() {
  echo "FAIL ($screen_name): $*"
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/tst_screens_failure.png"
  exit 1
}

. "$(dirname "$0")/../lib/xvfb.sh"
. "$(dirname "$0")/../lib/screen.sh"
app_pid=""
wm=""
xvfb=""
stop() {
  for p in $app_pid $wm $xvfb; do kill "$p" 2>/dev/null; done
  app_pid=""
  wm=""
  xvfb=""
}
trap 'stop; rm -rf "$work"' EXIT

# The game's client area, in its own pixels.
GameWidth=840
GameHeight=727

# The window's client area on the screen, in the screen's pixels, and the
# frame the window manager puts around it: sets wx wy ww wh, fl fr ft fb.
read_window() {
  eval "$(xwininfo -id "$win" | awk '
    /Absolute upper-left X/ { print "wx=" $NF }
    /Absolute upper-left Y/ { print "wy=" $NF }
    /^  Width/ { print "ww=" $NF }
    /^  Height/ { print "wh=" $NF }')"
  set -- $(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  fl=${1:-0} fr=${2:-0} ft=${3:-0} fb=${4:-0}
}

# The free area openbox leaves: sets ax ay aw ah.
read_work_area() {
  set -- $(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
  ax=$1 ay=$2 aw=$3 ah=$4
}

# Waits until the window is mapped, framed and still (its place and size the
# same twice running), then reads it.
settle() {
  win=$(wait_for_window 'ピラミッド' "$app_pid") || fail "no window mapped"
  last=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name 'ピラミッド' | head -1)
    if [ -n "$win" ]; then
      read_window
      now="$wx $wy $ww $wh $fl $fr $ft $fb"
      [ "$now" = "$last" ] && [ "$ft" -gt 0 ] && return 0
      last=$now
    fi
    sleep 0.2
  done
  fail "the window did not settle: $last"
}

# The frame lies inside the free area, and says so.
check_inside() { # what
  read_work_area
  left=$((wx - fl)) top=$((wy - ft)) right=$((wx + ww + fr)) bottom=$((wy + wh + fb))
  echo "  $1: frame ${left},${top} to ${right},${bottom} ($((right - left)) x $((bottom - top))), client ${ww} x ${wh} at ${wx},${wy}; free area ${ax},${ay} ${aw} x ${ah}"
  [ "$left" -ge "$ax" ] && [ "$top" -ge "$ay" ] && [ "$right" -le $((ax + aw)) ] && [ "$bottom" -le $((ay + ah)) ] ||
    fail "$1: the frame ${left},${top} to ${right},${bottom} is not inside the free area ${ax},${ay} ${aw} x ${ah}"
}

# A point of the game, in its pixels, on the screen: sets px py. The scale
# is the one the window shows at, read from its size on the screen.
at() {
  px=$(awk -v g="$1" -v w="$ww" -v gw=$GameWidth 'BEGIN { printf "%d", g * w / gw + 0.5 }')
  py=$(awk -v g="$2" -v h="$wh" -v gh=$GameHeight 'BEGIN { printf "%d", g * h / gh + 0.5 }')
}
click_game() { at "$1" "$2" && click "$px" "$py"; }
await_game() { at "$1" "$2" && await "$px" "$py" "$3" "$4"; }

Teal=0,128,128
Yellow=255,255,0

# open NAME WIDTH HEIGHT SCALE BAR: the game on a screen of that size, at
# Qt's scale SCALE, under a top bar of BAR pixels.
open_on() {
  screen_name=$1
  cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>$5</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
  start_xvfb "$work/xvfb.log" "$2x$3" || fail "Xvfb did not start"
  xvfb=$XVFB_PID
  start_openbox "$work/openbox.log" "$work/rc.xml" || fail "openbox did not start"
  wm=$WM_PID
  QT_SCALE_FACTOR=$4 QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
  rm -f "$work/shot.png"
  echo "$1: $2 x $3 at $4, bar $5 px"
  settle
  check_inside "opened"
  # Every corner of the table turns teal with the deal; before it the
  # table is white, with card faces dropped on it.
  click_game 240 703
  await_game 10 10 $Teal "a click on 新しいゲーム開始 dealt no game"
  await_game 829 10 $Teal "a click on 新しいゲーム開始 dealt no game"
  await_game 10 669 $Teal "a click on 新しいゲーム開始 dealt no game"
}

# key KEYS: a zoom key, then the window settled, inside, and answering a
# click on the rules button (the box shows, a second click hides it).
key() {
  xdotool key --clearmodifiers "$1"
  sleep 0.5
  settle
  check_inside "after $1"
  click_game 603 704
  await_game 660 430 $Yellow "after $1, a click on ルール did not show the rules box"
  click_game 603 704
  await_game 660 430 $Teal "after $1, a second click on ルール did not hide the rules box"
}

# The screens of the issue's table: size, Qt's scale, top bar.
for screen in "1280x720 1 0" "1366x768 1 32" "1024x600 1 24" "1920x1080 1.5 48" "3840x2160 3 96" \
  "1920x1080 1.25 40" "2560x1600 2 64"; do
  set -- $screen
  w=${1%x*} h=${1#*x}
  open_on "$1 at $2" "$w" "$h" "$2" "$3"
  stop
done

# The zoom keys where the window first fits at its own size: larger up to
# the free area, then back.
open_on "zoom keys, 1920x1080 at 1.25" 1920 1080 1.25 40
fit_w=$ww
key ctrl+plus
[ "$ww" -gt "$fit_w" ] || fail "Ctrl+Plus did not make the window larger ($fit_w to $ww)"
grown_w=$ww
key ctrl+plus
key ctrl+equal
[ "$ww" -ge "$grown_w" ] || fail "Ctrl+= made the window smaller ($grown_w to $ww)"
largest_w=$ww
key ctrl+plus
[ "$ww" -eq "$largest_w" ] || fail "Ctrl+Plus grew the window past the free area ($largest_w to $ww)"
key ctrl+minus
[ "$ww" -lt "$largest_w" ] || fail "Ctrl+Minus did not make the window smaller ($largest_w to $ww)"
key ctrl+0
[ "$ww" -eq "$fit_w" ] || fail "Ctrl+0 did not give back the size that fits ($fit_w, now $ww)"
stop

# Where the window opens zoomed down to fit: smaller, then no larger than
# the fit, and back.
open_on "zoom keys, 1280x720 at 1" 1280 720 1 0
fit_w=$ww
key ctrl+minus
[ "$ww" -lt "$fit_w" ] || fail "Ctrl+Minus did not make the window smaller ($fit_w to $ww)"
key ctrl+plus
key ctrl+plus
[ "$ww" -eq "$fit_w" ] || fail "Ctrl+Plus did not stop at the size that fits ($fit_w, now $ww)"
key ctrl+minus
key ctrl+0
[ "$ww" -eq "$fit_w" ] || fail "Ctrl+0 did not give back the size that fits ($fit_w, now $ww)"
stop
echo "PASS"
