#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a tarball as a distribution's build farm does, on nothing but what
# the README names: a minimal Debian 12 chroot (debootstrap --variant=minbase)
# given only the build farm's packages (scripts/setup-debian.sh build-farm,
# from the tarball itself), in which a user who is not root unpacks, builds,
# tests and installs it (scripts/check-tarball.sh, also from the tarball),
# in a network namespace of its own, so with no network from the first step
# to the last. Prints what the chroot was given, then what check-tarball.sh
# prints, and ends with its status.
# Needs root (chroot, mounts) and debootstrap (scripts/setup-debian.sh
# chroot installs it). The chroot is made afresh each time in a folder of its
# own under TMPDIR (/var/tmp), about 1 GB, and removed at the end; packages
# come from VELMORA_DEBIAN_MIRROR (Debian's own mirror by default).
# Usage: build-farm.sh <velmora-<version>.tar.gz>.
set -eu
fail() {
  echo "build-farm.sh: $*" >&2
  exit 1
}
[ $# -eq 1 ] && [ -f "$1" ] || fail "usage: build-farm.sh <velmora-<version>.tar.gz>"
[ "$(id -u)" -eq 0 ] || fail "making the chroot needs root"
command -v debootstrap >/dev/null 2>&1 || fail "debootstrap is not installed (sh scripts/setup-debian.sh chroot)"
tarball=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
name=$(basename "$tarball" .tar.gz)
mirror=${VELMORA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
farm=$(mktemp -d "${TMPDIR:-/var/tmp}/velmora-farm.XXXXXX")
chmod 755 "$farm" # the root folder of the chroot, which its user must enter
mounted=""
cleanup() {
  for m in $mounted; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$farm"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
in_farm() { chroot "$farm" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root "$@"; }

started=$(date +%s)
echo "== debootstrap --variant=minbase bookworm"
debootstrap --variant=minbase bookworm "$farm" "$mirror" >"$farm.debootstrap.log" 2>&1 || {
  tail -n 30 "$farm.debootstrap.log"
  rm -f "$farm.debootstrap.log"
  fail "debootstrap failed"
}
rm -f "$farm.debootstrap.log"
mount -t proc proc "$farm/proc" && mounted="$farm/proc"
mkdir -p "$farm/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$farm/dev/shm" && mounted="$farm/dev/shm $mounted"

# The build farm's packages, as the tarball's own setup script names them.
mkdir -p "$farm/srv"
tar -xzf "$tarball" -C "$farm/srv" "$name/scripts/setup-debian.sh"
echo "== the build farm's packages (setup-debian.sh build-farm)"
in_farm sh "/srv/$name/scripts/setup-debian.sh" build-farm >"$farm/srv/setup.log" 2>&1 || {
  tail -n 30 "$farm/srv/setup.log"
  fail "the build farm's packages did not install"
}
grep '^Installing:' "$farm/srv/setup.log" || true
echo "$(in_farm dpkg-query -W -f='${Package}\n' | wc -l) packages in the chroot, $(($(date +%s) - started)) s to make it"
in_farm apt-get clean

# A user of its own, and the tarball in its home; from here on, no network.
in_farm useradd --create-home --shell /bin/sh builder
cp "$tarball" "$farm/home/builder/"
tar -xzf "$tarball" -C "$farm/home/builder" "$name/scripts/check-tarball.sh"
chroot "$farm" chown -R builder:builder /home/builder
echo "== check-tarball.sh as the user builder, with no network"
status=0
unshare -n chroot "$farm" setpriv --reuid=builder --regid=builder --init-groups \
  env -i PATH=/usr/bin:/bin HOME=/home/builder LANG=C.UTF-8 TMPDIR=/tmp \
  sh "/home/builder/$name/scripts/check-tarball.sh" "/home/builder/$name.tar.gz" || status=1
echo "build-farm.sh: $(($(date +%s) - started)) s in all"
exit $status
