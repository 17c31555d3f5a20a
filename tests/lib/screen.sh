# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that look at the program's window as a player
# would. They set work (a scratch folder) and wx, wy (the window's client
# origin on the screen); CLICK_PAUSE is how long a click waits for the
# program to answer (0.4 s unless set).

# shoot: takes a shot of the whole screen into $work/shot.png.
shoot() { xwd -root -silent | convert xwd:- "$work/shot.png"; }

# pixel X Y: the colour of the window's client pixel (X, Y) on the last shot, as r,g,b.
pixel() {
  convert "$work/shot.png" -format "%[fx:int(255*p{$((wx + $1)),$((wy + $2))}.r+.5)],%[fx:int(255*p{$((wx + $1)),$((wy + $2))}.g+.5)],%[fx:int(255*p{$((wx + $1)),$((wy + $2))}.b+.5)]" info:
}

# click X Y: a left click on the window's client point (X, Y).
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep "${CLICK_PAUSE:-0.4}"; }
