#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game played by keys alone, read through the accessibility interface, on its
# own virtual screen and session bus: e2e_keys.py says what it checks.
# usage: e2e_keys.sh VELMORA
set -u
here=$(dirname "$0")
work=$(mktemp -d)
. "$here/../lib/xvfb.sh"
start_xvfb 185 199 "$work/xvfb.log" || { echo "FAIL: no free display for Xvfb"; rm -rf "$work"; exit 1; }
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
# The accessibility bus and its registry start on demand on the session bus
# that dbus-run-session makes, and end with it. Python writes no bytecode
# into the source tree (-B).
dbus-run-session -- /usr/bin/python3 -B "$here/e2e_keys.py" "$1"
