# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that run the program on a virtual X server.

# start_xvfb LOGFILE [WIDTHxHEIGHT]: starts Xvfb, with one screen of that size
# (1280x1024 unless given), on a display of the server's own choosing
# and waits until it accepts connections (10 s at most); exports DISPLAY and
# sets XVFB_PID. Returns 1, with what Xvfb printed on stderr, when it ends
# first or names no display by then.
#
# -displayfd: the server takes the first display number whose lock it can
# make, and writes that number to the descriptor once it accepts connections,
# so servers started at the same moment, by tests or by anything else on the
# machine, never take the same display, and nobody hands out numbers.
# -noreset: by default the server resets when its last client leaves, and a
# program that connects while it resets (the window manager, or the game, just
# after a short-lived client such as xdotool or xprop) is turned away.
start_xvfb() {
  XVFB_PID=""
  xvfb_display_file=$(mktemp) || return 1
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp -noreset 3>"$xvfb_display_file" >"$1" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    # The number is written in one line: it is whole once its newline is there.
    if [ "$(wc -l <"$xvfb_display_file")" -ge 1 ]; then
      export DISPLAY=":$(head -n 1 "$xvfb_display_file")"
      rm -f "$xvfb_display_file"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$xvfb_display_file"
  if kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "Xvfb named no display in 10 s:" >&2
    kill "$XVFB_PID" 2>/dev/null
  else
    echo "Xvfb ended at start:" >&2
  fi
  cat "$1" >&2
  XVFB_PID=""
  return 1
}

# await_started NAME PIDVAR SECONDS LOGFILE CHECK...: waits until the command
# CHECK succeeds (what it prints on stderr dropped), SECONDS at most, while
# the process whose id is in the variable PIDVAR runs. Returns 1, with NAME
# and what LOGFILE holds on stderr, when the process ends first (PIDVAR is
# emptied then) or CHECK has not succeeded by then.
await_started() {
  await_name=$1 await_pidvar=$2 await_seconds=$3 await_log=$4
  eval "await_pid=\$$await_pidvar"
  shift 4
  for _ in $(seq 1 $((await_seconds * 10))); do
    "$@" 2>/dev/null && return 0
    if ! kill -0 "$await_pid" 2>/dev/null; then
      echo "$await_name ended at start:" >&2
      cat "$await_log" >&2
      eval "$await_pidvar="
      return 1
    fi
    sleep 0.1
  done
  echo "$await_name did not start in $await_seconds s:" >&2
  cat "$await_log" >&2
  return 1
}

# start_openbox LOGFILE [CONFIG]: starts openbox on $DISPLAY (with the rc.xml
# CONFIG when given), managing its windows as a desktop's window manager
# does, and waits until it manages the screen (20 s at most); sets WM_PID.
# Returns 1, with what openbox printed on stderr, when it ends first or does
# not manage the screen by then. Needs xprop.
start_openbox() {
  if [ -n "${2:-}" ]; then
    openbox --sm-disable --config-file "$2" >"$1" 2>&1 &
  else
    openbox --sm-disable >"$1" 2>&1 &
  fi
  WM_PID=$!
  await_started "openbox on $DISPLAY" WM_PID 20 "$1" openbox_manages
}
openbox_manages() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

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
