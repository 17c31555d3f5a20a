#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the screenshots in docs/ from the built program on a private Xvfb screen,
# then a game as screens at 150 % and 200 % show it (docs/pyramid-game-150.png and
# docs/pyramid-game-200.png), each on a screen large enough for the window at that scale.
# Usage: tools/screenshots/make-screenshots.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
tool=$build/tools/screenshots/velmora-screenshots
[ -x "$tool" ] || { echo "make-screenshots.sh: no $tool: configure $build with -DVELMORA_TOOLS=ON and build it" >&2; exit 1; }
. "$root/tests/lib/xvfb.sh"
scaled=$(mktemp -d)
trap 'rm -rf "$scaled"' EXIT

start_xvfb /dev/null || { echo "make-screenshots.sh: Xvfb did not start" >&2; exit 1; }
"$tool" "$root/docs" || { kill "$XVFB_PID"; exit 1; }
kill "$XVFB_PID"

for percent in 150 200; do
  start_xvfb /dev/null 2800x2400 || { echo "make-screenshots.sh: Xvfb did not start" >&2; exit 1; }
  QT_SCALE_FACTOR=$((percent / 100)).$((percent % 100)) QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough \
    "$tool" "$scaled" >/dev/null || { kill "$XVFB_PID"; exit 1; }
  kill "$XVFB_PID"
  cp "$scaled/pyramid-game.png" "$root/docs/pyramid-game-$percent.png"
  echo "wrote $root/docs/pyramid-game-$percent.png"
done
