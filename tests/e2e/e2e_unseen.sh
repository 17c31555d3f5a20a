#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test of windows out of sight (tst_unseen) on its own virtual X
# server with openbox managing the windows, as a desktop does: the window
# manager is what minimises a window and unmaps it on another workspace.
#   e2e_unseen.sh TEST_PROGRAM
# Displays XVFB_FIRST..XVFB_LAST (default 115..139), the first free one.
set -u
test_program=$1
work=$(mktemp -d)
fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/../lib/xvfb.sh"
start_xvfb "${XVFB_FIRST:-115}" "${XVFB_LAST:-139}" "$work/xvfb.log" || fail "no free display for Xvfb"
xvfb=$XVFB_PID
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log"; fail "openbox ended at start"; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start in 10 s"

QT_QPA_PLATFORM=xcb "$test_program"
status=$?
cleanup
trap - EXIT
exit "$status"
