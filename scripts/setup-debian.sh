#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Velmora needs on Debian 12, and does nothing when everything
# is there already:
#   setup-debian.sh play    what building and running the game needs;
#   setup-debian.sh [test]  that, and every tool the tests, the sanitized and
#                           fuzzed builds, the benchmarks and the packaging
#                           checks use.
set -eu
mode=${1:-test}
# Building and running: the compilers, Qt 6 with its Japanese texts and its
# Wayland plugin, and the Japanese fonts the captions are drawn in.
packages="build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  qt6-translations-l10n qt6-wayland
  fonts-ipafont-gothic fonts-noto-cjk"
case $mode in
play) ;;
test)
  packages="$packages
  xvfb xauth xdotool x11-apps x11-utils imagemagick weston
  libbenchmark-dev libx11-dev clang clang-format libfuzzer-14-dev libclang-rt-14-dev
  desktop-file-utils appstream lintian man-db git
  at-spi2-core python3-pyatspi dbus openbox orca speech-dispatcher"
  ;;
*)
  echo "usage: $0 [play|test]" >&2
  exit 2
  ;;
esac
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing
