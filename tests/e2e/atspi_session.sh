#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the accessibility tests (e2e_atspi.py, e2e_keys.py: each says what
# it checks) on its own virtual screen, from the displays FIRST..LAST, and its
# own session bus.
# usage: atspi_session.sh FIRST LAST TEST.py ARGS...
set -u
first=$1
last=$2
script=$3
shift 3
work=$(mktemp -d)
. "$(dirname "$0")/../lib/xvfb.sh"
start_xvfb "$first" "$last" "$work/xvfb.log" || { echo "FAIL: no free display for Xvfb"; rm -rf "$work"; exit 1; }
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
# The accessibility bus and its registry start on demand on the session bus
# that dbus-run-session makes, and end with it. Python writes no bytecode
# into the source tree (-B).
dbus-run-session -- /usr/bin/python3 -B "$script" "$@"
