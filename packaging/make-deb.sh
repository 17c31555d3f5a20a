#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package velmora_<version>_<arch>.deb from a built tree, the
# way debhelper would: installs it into a staging folder under /usr, strips the
# program, lets dpkg-shlibdeps name the libraries it links and
# dpkg-gencontrol write the control file (from packaging/control.in and the
# changelog made from CHANGELOG.md), lists the md5sums, and packs it with
# dpkg-deb. The bytes depend on the tree alone: every file carries the time
# SOURCE_DATE_EPOCH (from the environment, else packaging/source-date-epoch.sh),
# owners are root, modes are 755 or 644 whatever the umask, and dpkg-deb
# writes the members sorted, with one compressor thread.
# Usage: make-deb.sh <build folder> <output folder>; prints the package's path.
set -eu
fail() {
  echo "make-deb.sh: $*" >&2
  exit 1
}
[ $# -eq 2 ] || fail "usage: make-deb.sh <build folder> <output folder>"
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev dpkg-gencontrol:dpkg-dev strip:binutils md5sum:coreutils; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || fail "${tool%%:*} is not installed (Debian package ${tool#*:})"
done
control=$build/packaging/debian/control
[ -f "$control" ] || fail "$build is not a configured Velmora build folder"
grep -q '^Maintainer: .' "$control" ||
  fail "no maintainer address found: set DEBEMAIL=\"Name <address>\" (or DEBFULLNAME and DEBEMAIL), or configure with -DVELMORA_PACKAGE_MAINTAINER=\"Name <address>\""
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(sh "$here/source-date-epoch.sh" "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")")
fi
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# debhelper's layout: debian/ holds the control data, debian/velmora the
# package's files, which is where dpkg-shlibdeps expects the program.
stage=$work/debian/velmora
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "cmake --install $build"
}
# As dh_strip does: no symbols, no debug information, no compiler notes.
for program in "$stage"/usr/games/*; do
  strip --remove-section=.comment --remove-section=.note --strip-unneeded "$program"
done
chmod -R u=rwX,go=rX "$stage"

# dpkg-shlibdeps and dpkg-gencontrol read debian/ in the folder they run in.
cp "$control" "$build/packaging/debian/changelog" "$work/debian/"
mkdir -m 755 "$stage/DEBIAN"
(
  cd "$work"
  dpkg-shlibdeps -Tdebian/substvars debian/velmora/usr/games/velmora
  dpkg-gencontrol -pvelmora -Tdebian/substvars -Pdebian/velmora -fdebian/files
) >"$work/control.log" 2>&1 || {
  cat "$work/control.log" >&2
  fail "dpkg-shlibdeps or dpkg-gencontrol failed"
}
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

version=$(sed -n 's/^Version: //p' "$stage/DEBIAN/control")
arch=$(sed -n 's/^Architecture: //p' "$stage/DEBIAN/control")
deb=$out/velmora_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$stage" "$deb" >"$work/deb.log" 2>&1 || {
  cat "$work/deb.log" >&2
  fail "dpkg-deb --build"
}
echo "$deb"
