#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Velmora needs on Debian 12, and does nothing when everything
# is there already:
#   setup-debian.sh play        what building and running the game needs;
#   setup-debian.sh build-farm  what a distribution's build machine needs to
#                               build the program and run the tests of the
#                               default groups (no display, no packaging
#                               tools), exactly the README's list;
#   setup-debian.sh [test]      the game's needs, and every tool the tests, the
#                               sanitized and fuzzed builds, the benchmarks,
#                               the packaging and the licence checks use;
#   setup-debian.sh chroot      what making a build farm's chroot needs
#                               (scripts/build-farm.sh).
set -eu
mode=${1:-test}
# Building: the compilers, CMake, Ninja and Qt 6.
build="build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev libxcb1-dev"
# Running: Qt's Japanese texts, its Wayland plugin, and the Japanese fonts
# the captions are drawn in.
run="qt6-translations-l10n qt6-wayland fonts-ipafont-gothic fonts-noto-cjk"
case $mode in
play) packages="$build $run" ;;
build-farm)
  # The tests of the default groups read Qt's Japanese texts, draw captions in
  # Noto Sans CJK and ask fontconfig (fc-match) where it lies.
  packages="$build qt6-translations-l10n fonts-noto-cjk fontconfig"
  ;;
test)
  packages="$build $run fontconfig
  xvfb xauth xdotool x11-apps x11-utils imagemagick weston
  libbenchmark-dev libx11-dev clang clang-format libfuzzer-14-dev libclang-rt-14-dev
  desktop-file-utils appstream lintian man-db git
  at-spi2-core python3-pyatspi dbus openbox reuse orca speech-dispatcher"
  ;;
chroot) packages="debootstrap debian-archive-keyring" ;;
*)
  echo "usage: $0 [play|build-farm|test|chroot]" >&2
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
