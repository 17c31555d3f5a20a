#!/bin/sh
# Configures and builds Velmora into build/ (or the folder given as $1).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build"}
shift 2>/dev/null || true
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$out" -j "$(nproc)"
