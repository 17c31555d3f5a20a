#!/bin/sh
# Regenerates docs/pyramid-*.png from the built program on a private Xvfb screen.
# Usage: tools/screenshots/make-screenshots.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 0.5
DISPLAY=:77 "$build/tools/screenshots/velmora-screenshots" "$root/docs"
