#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest on Qt's X platform, on its own virtual X server with openbox
# managing the windows as a desktop does: the window manager is what
# minimises a window and unmaps it on another workspace.
#   under_openbox.sh TEST_PROGRAM
set -u
test_program=$1
work=$(mktemp -d)
fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/../lib/xvfb.sh"
start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
xvfb=$XVFB_PID
WM_PID=""
cleanup() {
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_openbox "$work/openbox.log" || fail "no window manager"

QT_QPA_PLATFORM=xcb "$test_program"
status=$?
cleanup
trap - EXIT
exit "$status"
