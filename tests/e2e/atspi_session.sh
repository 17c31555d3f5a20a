#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the accessibility tests (e2e_atspi.py, e2e_keys.py: each says what
# it checks) on its own virtual screen and its own session bus; with
# --window-manager, under openbox, as on a desktop.
# usage: atspi_session.sh [--window-manager] TEST.py ARGS...
set -u
wm=0
[ "$1" = "--window-manager" ] && { wm=1; shift; }
script=$1
shift
work=$(mktemp -d)
. "$(dirname "$0")/../lib/xvfb.sh"
start_xvfb "$work/xvfb.log" || { echo "FAIL: Xvfb did not start"; rm -rf "$work"; exit 1; }
WM_PID=""
trap '[ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
if [ "$wm" = 1 ]; then
  start_openbox "$work/openbox.log" || { echo "FAIL: no window manager"; exit 1; }
fi
# The accessibility bus and its registry start on demand on the session bus
# that dbus-run-session makes, and end with it. Python writes no bytecode
# into the source tree (-B).
dbus-run-session -- /usr/bin/python3 -B "$script" "$@"
