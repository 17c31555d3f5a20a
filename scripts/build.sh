#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Velmora into build/, or into the folder given as the
# first argument; further arguments go to CMake (-DVELMORA_SANITIZE=ON, ...).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build"
if [ $# -gt 0 ]; then
  out=$1
  shift
fi
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$out" -j "$(nproc)"
