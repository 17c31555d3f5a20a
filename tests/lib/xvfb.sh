# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that run the program on a virtual X server.

# start_xvfb FIRST LAST LOGFILE: starts Xvfb on the first free display number
# in FIRST..LAST and waits until it answers (5 s at most), exports DISPLAY and
# sets XVFB_PID; returns 1 when none started. Needs xdotool.
start_xvfb() {
  XVFB_PID=""
  for n in $(seq "$1" "$2"); do
    # A display whose lock or socket is still there is taken, or its server is
    # still going away: when it goes, it removes the socket, even one that a
    # new server on that display has made in the meantime.
    { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
    # -noreset: by default the server resets when its last client leaves, and
    # our own check below is such a client; a program that connects while the
    # server resets is turned away ("none could be opened").
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$3" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 50); do
      # Our server must still live: another one may have taken the display first.
      kill -0 "$XVFB_PID" 2>/dev/null || break
      # The display's lock must name our server: a server still going away on
      # that display, or one that another test started at the same moment,
      # can answer for a while although ours has already given up.
      if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$XVFB_PID" 2>/dev/null &&
        [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  return 1
}

# start_openbox LOGFILE: starts openbox on $DISPLAY, managing its windows as
# a desktop's window manager does, and waits until it manages the screen (20 s
# at most); sets WM_PID. Returns 1, with what openbox printed on stderr, when
# it ends first or does not manage the screen by then. Needs xprop.
start_openbox() {
  openbox --sm-disable >"$1" 2>&1 &
  WM_PID=$!
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    if ! kill -0 "$WM_PID" 2>/dev/null; then
      echo "openbox ended at start on $DISPLAY:" >&2
      cat "$1" >&2
      WM_PID=""
      return 1
    fi
    sleep 0.1
  done
  echo "openbox did not manage the screen of $DISPLAY in 20 s:" >&2
  cat "$1" >&2
  return 1
}

# wait_for_window NAME PID: prints the id of the first mapped window whose
# name matches NAME, waiting up to 30 s and no longer than PID lives. A
# sanitized build starting on a busy machine can take well over 10 s.
wait_for_window() {
  for _ in $(seq 1 300); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# wait_for_exit PID SECONDS: waits until PID has ended, SECONDS at most;
# returns 1 when it still runs by then.
wait_for_exit() {
  for _ in $(seq 1 $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$1" 2>/dev/null
}
