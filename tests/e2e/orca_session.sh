#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Orca test (tst_orca.py says what it checks) as on a desktop: its own
# virtual screen under openbox, its own session bus with the accessibility
# bus launcher already running, its own home for Orca and speech-dispatcher,
# and, as root, its own processes.
# usage: orca_session.sh TEST.py ARGS...
set -u
lib="$(cd "$(dirname "$0")/../lib" && pwd)"
. "$lib/xvfb.sh"
. "$lib/orca.sh"
in_own_processes "$0" "$@"
work=$(mktemp -d)
start_xvfb "$work/xvfb.log" || { echo "FAIL: Xvfb did not start"; rm -rf "$work"; exit 1; }
WM_PID=""
trap '[ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
start_openbox "$work/openbox.log" || { echo "FAIL: no window manager"; exit 1; }
orca_home "$work"
export TEST_LIB="$lib" ORCA_PREFS ORCA_WORK="$work"
# The accessibility bus and its registry start on the session bus that
# dbus-run-session makes, and end with it. Python writes no bytecode into the
# source tree (-B).
dbus-run-session -- /usr/bin/python3 -B "$@"
