#!/bin/sh
# Sets up, builds and runs every test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j 2
