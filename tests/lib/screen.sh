# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that look at the program's window as a player
# would. They set work (a scratch folder) and wx, wy (the window's client
# origin on the screen), and define fail MESSAGE. A click does not wait: the
# look that follows it waits until the window shows what the click changed,
# SCREEN_WAIT seconds at most (10 unless set). CLICK_PAUSE, when set, is a
# pause after each click for scripts that click on without looking.

# shoot: takes a shot of the whole screen into $work/shot.png.
shoot() { xwd -root -silent | convert xwd:- "$work/shot.png"; }

# pixel X Y: the colour of the window's client pixel (X, Y) on the last shot, as r,g,b.
pixel() {
  convert "$work/shot.png" -format "%[fx:int(255*p{$((wx + $1)),$((wy + $2))}.r+.5)],%[fx:int(255*p{$((wx + $1)),$((wy + $2))}.g+.5)],%[fx:int(255*p{$((wx + $1)),$((wy + $2))}.b+.5)]" info:
}

# click X Y [BUTTON]: a click (left unless BUTTON is given) on the window's
# client point (X, Y). The shot taken before it is dropped, so that the next
# look sees the window as it is after the click.
click() {
  rm -f "$work/shot.png"
  xdotool mousemove $((wx + $1)) $((wy + $2)) click "${3:-1}"
  [ -z "${CLICK_PAUSE:-}" ] || sleep "$CLICK_PAUSE"
}

# await X Y COLOUR WHAT: waits until the window's pixel (X, Y) is COLOUR
# (r,g,b), looking at the last shot and then at a new one every 50 ms; fails
# with WHAT, the colour it had and the colour expected once SCREEN_WAIT
# seconds have gone by.
await() {
  deadline=$(($(date +%s) + ${SCREEN_WAIT:-10}))
  [ -f "$work/shot.png" ] || shoot
  while :; do
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] && return 0
    [ "$(date +%s)" -lt "$deadline" ] || fail "$4: pixel ($1,$2) is $got, expected $3 (still after ${SCREEN_WAIT:-10} s)"
    sleep 0.05
    shoot
  done
}
