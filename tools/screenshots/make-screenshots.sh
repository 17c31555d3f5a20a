#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the screenshots in docs/ from the built program on a private Xvfb screen.
# Usage: tools/screenshots/make-screenshots.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
. "$root/tests/lib/xvfb.sh"
start_xvfb /dev/null || { echo "make-screenshots.sh: Xvfb did not start" >&2; exit 1; }
trap 'kill $XVFB_PID' EXIT
"$build/tools/screenshots/velmora-screenshots" "$root/docs"
