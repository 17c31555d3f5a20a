#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what playing needs, builds the program alone (no test, no
# benchmark) into build/, and starts the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" play
"$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=OFF
exec "$root/build/app/velmora"
