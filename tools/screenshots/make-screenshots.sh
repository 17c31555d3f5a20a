#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the screenshots in docs/ from the built program on a private Xvfb screen.
# Usage: tools/screenshots/make-screenshots.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
tool=$build/tools/screenshots/velmora-screenshots
[ -x "$tool" ] || { echo "make-screenshots.sh: no $tool: configure $build with -DVELMORA_TOOLS=ON and build it" >&2; exit 1; }
. "$root/tests/lib/xvfb.sh"
start_xvfb /dev/null || { echo "make-screenshots.sh: Xvfb did not start" >&2; exit 1; }
trap 'kill $XVFB_PID' EXIT
"$tool" "$root/docs"
