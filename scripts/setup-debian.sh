#!/bin/sh
# Installs what building, playing and testing Velmora need on Debian 12.
# Does nothing when everything is there already.
set -eu
packages="build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  qt6-translations-l10n qt6-wayland
  fonts-ipafont-gothic fonts-noto-cjk
  xvfb xauth xdotool x11-apps x11-utils imagemagick weston
  libbenchmark-dev libx11-dev clang clang-format libfuzzer-14-dev libclang-rt-14-dev
  desktop-file-utils appstream"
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
