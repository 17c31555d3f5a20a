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
await() { look_for "$1" "$2" "$3" "$4" is; }

# await_not X Y COLOUR WHAT: the same, until the pixel is any other colour.
await_not() { look_for "$1" "$2" "$3" "$4" not; }

look_for() {
  deadline=$(($(date +%s) + ${SCREEN_WAIT:-10}))
  [ -f "$work/shot.png" ] || shoot
  while :; do
    got=$(pixel "$1" "$2")
    if [ "$5" = is ]; then [ "$got" = "$3" ] && return 0; else [ "$got" != "$3" ] && return 0; fi
    if [ "$(date +%s)" -ge "$deadline" ]; then
      [ "$5" = is ] && fail "$4: pixel ($1,$2) is $got, expected $3 (still after ${SCREEN_WAIT:-10} s)"
      fail "$4: pixel ($1,$2) is still $got after ${SCREEN_WAIT:-10} s"
    fi
    sleep 0.05
    shoot
  done
}
