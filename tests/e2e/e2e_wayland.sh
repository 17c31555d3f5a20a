#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a native Wayland client, on a headless Weston of its
# own (pixman renderer, a private runtime folder and socket), started with
# QT_QPA_PLATFORM and DISPLAY unset and only WAYLAND_DISPLAY naming the
# compositor:
#   - with no compositor listening it says so in one line and ends with 1;
#   - under Weston it stays up, and Weston's own screenshot client shows its
#     window: 840 x 727 inside Qt's own frame, the table with dropped faces,
#     the yellow rules box with its text, and the bar with its captions.
# Weston's headless back end has no input device that a test could drive,
# so the game itself is played only by the X11 end-to-end test.
set -u
app=$1
work=$(mktemp -d) # also the runtime folder: private, so any socket name is free
chmod 700 "$work"
socket=velmora-e2e
weston_pid=""
app_pid=""
fail() {
  echo "FAIL: $*"
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/e2e_wayland_failure.png"
  exit 1
}
cleanup() {
  # The program goes before its compositor, or it reports the lost connection.
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

. "$(dirname "$0")/../lib/screen.sh"

# Only the Wayland variables reach the program, as in a Wayland session.
wayland() {
  env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$socket" "$@"
}

echo "== no compositor listening on $socket"
wayland "$app" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status with no compositor, expected 1"
[ ! -s "$work/out" ] || fail "something on stdout: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "expected one line on stderr, got: $(cat "$work/err")"
grep -q "^velmora: a graphical display is needed" "$work/err" || fail "the line does not say a display is needed"
cat "$work/err"

echo "== under Weston"
# A black desktop with no panel and no animations: the window is the only
# thing on the screen, drawn at once. The screenshot protocol needs --debug.
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
XDG_RUNTIME_DIR="$work" weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$socket" --config="$work/weston.ini" --idle-time=0 --debug --log="$work/weston.log" \
  >"$work/weston.out" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$work/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$work/$socket" ] || { cat "$work/weston.log"; fail "Weston did not start"; }
weston --version

wayland "$app" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!

# shoot: the whole output through Weston's screenshot client, into $work/shot.png.
shoot() {
  rm -rf "$work/shots" && mkdir "$work/shots" || return 1
  (cd "$work/shots" && wayland weston-screenshooter) >"$work/shooter.log" 2>&1 || return 1
  set -- "$work"/shots/*.png
  [ -f "$1" ] && mv "$1" "$work/shot.png"
}
# window_box: the bounding box of all that is not desktop black, as W H X Y.
window_box() {
  convert "$work/shot.png" -bordercolor black -border 1 -trim -format "%w %h %[fx:page.x-1] %[fx:page.y-1]" info: 2>/dev/null
}

# Qt's own frame: 3 pixels at the sides and the bottom, a 30-pixel title bar.
side=3 title=30
frame_w=$((840 + 2 * side)) frame_h=$((727 + title + side))
box=""
for _ in $(seq 1 80); do # 20 s and more: a sanitized build starts slowly
  kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.err"; fail "the program ended"; }
  if shoot; then
    box=$(window_box)
    set -- $box
    if [ "$1" = "$frame_w" ] && [ "$2" = "$frame_h" ]; then
      wx=$(($3 + side)) wy=$(($4 + title))
      # Shown once the rules box and the first drops are on the screen.
      [ "$(pixel 200 200)" = 255,255,0 ] && break
    fi
  fi
  sleep 0.25
done
[ -f "$work/shot.png" ] || { cat "$work/shooter.log"; fail "weston-screenshooter made no picture"; }
set -- $box
[ "$1" = "$frame_w" ] && [ "$2" = "$frame_h" ] ||
  fail "the window with its frame is ${1:-?}x${2:-?}, expected ${frame_w}x$frame_h (840x727 inside Qt's frame)"
echo "window at $3,$4 with its frame: ${1}x$2; client area 840x727 at $wx,$wy"

sleep 1 # a second of idle drops more, and the program must stay up through it
kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.err"; fail "the program ended"; }
shoot || fail "no second screenshot"
[ "$(window_box)" = "$box" ] || fail "the window moved or changed size: $(window_box), was $box"

expect() { # x y colour what
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel ($1,$2) is $got, expected $3"
}
differs() { # x y colour what
  got=$(pixel "$1" "$2")
  [ "$got" != "$3" ] || fail "$4: pixel ($1,$2) is $got"
}
# count W H X Y R,G,B: how many pixels of that colour the client rectangle holds.
count() {
  n=$(convert "$work/shot.png" -crop "$1x$2+$((wx + $3))+$((wy + $4))" +repage -format %c histogram:info:- |
    sed -n "s/^ *\([0-9]*\): ($5).*/\1/p")
  echo "${n:-0}"
}
# dark W H X Y [PERCENT]: how many pixels of the client rectangle are darker
# than that grey (50 % unless given).
dark() {
  convert "$work/shot.png" -crop "$1x$2+$((wx + $3))+$((wy + $4))" +repage -colorspace gray -threshold "${5:-50}%" \
    -negate -format "%[fx:round(mean*w*h)]" info:
}
at_least() { # value minimum what
  [ "$1" -ge "$2" ] || fail "$3: $1, expected at least $2"
  echo "$3: $1"
}

yellow=255,255,0; black=0,0,0; white=255,255,255; red=208,0,0; navy=0,0,128; green=32,176,32

# The frame is drawn: the desktop's black shows nowhere around the client area.
differs -2 300 $black "the left side of the frame"
differs 842 300 $black "the right side of the frame"
differs 420 728 $black "the bottom of the frame"
# The caption of a window without the keyboard focus is light grey.
at_least "$(dark 440 20 200 -25 85)" 100 "grey pixels of the caption in the title bar"

# The rules box lies at (172, 188), 505 x 321, a one-pixel frame around yellow.
expect 173 189 $yellow "the rules box's top-left inner corner"
expect 675 507 $yellow "the rules box's bottom-right inner corner"
differs 172 300 $yellow "the rules box's left frame"
differs 676 300 $yellow "the rules box's right frame"
differs 300 188 $yellow "the rules box's top frame"
differs 300 508 $yellow "the rules box's bottom frame"
inner=$((503 * 319))
at_least "$(count 503 319 173 189 $yellow)" $((inner * 8 / 10)) "yellow pixels in the rules box"
at_least "$(count 503 319 173 189 $navy)" 500 "navy pixels of the rules text"

# The table bitmap covers the whole table (the window's green shows nowhere)
# and holds faces dropped on white: their black frames and red pips.
[ "$(count 840 680 0 0 $green)" -eq 0 ] || fail "the window's green shows on the table: the table is not drawn"
at_least "$(count 840 680 0 0 $white)" 50000 "white pixels on the table"
at_least "$(count 840 680 0 0 $black)" 2000 "black pixels of dropped faces"
at_least "$(count 840 680 0 0 $red)" 1000 "red pixels of dropped faces"

# The bar: the captions of the four buttons and the clock are drawn.
at_least "$(dark 120 22 34 692)" 100 "dark pixels of 同じゲーム再挑戦"
at_least "$(dark 120 22 180 692)" 100 "dark pixels of 新しいゲーム開始"
at_least "$(dark 150 24 344 690)" 30 "dark pixels of the clock's 分 and 秒"
at_least "$(dark 117 21 545 694)" 30 "dark pixels of ルール"
at_least "$(dark 120 22 686 692)" 30 "dark pixels of 終了"

kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.err"; fail "the program ended"; }
[ ! -s "$work/app.err" ] || fail "the program wrote on stderr: $(cat "$work/app.err")"
echo "the program is still up and said nothing on stderr"
echo "PASS"
