#!/bin/sh
# Sets up, builds the program and makes the Debian package
# build/velmora_<version>_<arch>.deb (or in the folder given as $1).
# Further arguments go to CMake, e.g. the addresses the package names:
#   -DVELMORA_HOMEPAGE_URL=... -DVELMORA_PACKAGE_MAINTAINER="Name <address>"
# Only the program is built: the package holds nothing else.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build"
if [ $# -gt 0 ]; then
  out=$1
  shift
fi
"$root/scripts/setup-debian.sh" play
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$out" --target velmora -j "$(nproc)"
cd "$out"
cpack -G DEB
