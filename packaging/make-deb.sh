#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package velmora_<version>_<arch>.deb from a built tree, the
# way debhelper would: installs it into a staging folder under /usr, adds what
# only Debian ships (the copyright file, packaging/copyright, and the Debian
# changelog made from CHANGELOG.md, which stands for CHANGELOG.md),
# strips the program, lets dpkg-shlibdeps name the libraries it links and
# dpkg-gencontrol write the control file (from packaging/control.in), lists
# the md5sums, and packs it with dpkg-deb. The control data and the changelog
# name the person making the package as its maintainer, found here as
# Debian's tools find them (packaging/Maintainer.cmake): VELMORA_PACKAGE_MAINTAINER
# ("Name <address>") when set, else DEBFULLNAME and DEBEMAIL, EMAIL, ...
# The bytes depend on the tree alone: every file carries the time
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
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev dpkg-gencontrol:dpkg-dev strip:binutils md5sum:coreutils gzip:gzip; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || fail "${tool%%:*} is not installed (Debian package ${tool#*:})"
done
[ -f "$build/CMakeCache.txt" ] && [ -f "$build/cmake_install.cmake" ] ||
  fail "$build is not a configured Velmora build folder"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
source=$(cached CMAKE_HOME_DIRECTORY)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(sh "$here/source-date-epoch.sh" "$source")
fi
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# debian/control and debian/changelog, with the maintainer found now.
mkdir "$work/debian"
cmake "-Dsource=$source" "-Dout=$work/debian" "-Dhomepage=$(cached VELMORA_HOMEPAGE_URL)" \
  "-DVELMORA_PACKAGE_MAINTAINER=${VELMORA_PACKAGE_MAINTAINER:-}" -P "$here/DebianFiles.cmake" >"$work/debian.log" 2>&1 || {
  sed -n 's/^  *//; /./p' "$work/debian.log" >&2
  fail "cannot write the control data and the changelog"
}
# debhelper's layout: debian/ holds the control data, debian/velmora the
# package's files, which is where dpkg-shlibdeps expects the program.
stage=$work/debian/velmora
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "cmake --install $build"
}
# The program, where the desktop entry starts it (/usr/games/velmora, unless
# the build was configured with another VELMORA_INSTALL_GAMESDIR).
program=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$stage/usr/share/applications/velmora.desktop" | head -1)
[ -f "$stage$program" ] || fail "the desktop entry starts '$program', which the install did not put there"
# As dh_strip does: no symbols, no debug information, no compiler notes.
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$stage$program"
# The documents as Debian ships them: the copyright file (the licence's text
# is /usr/share/common-licenses/GPL-3), the Debian changelog in place of
# CHANGELOG.md, whose releases it lists, compressed, as dh_compress leaves
# it, and so is the README.
doc=$stage/usr/share/doc/velmora
rm "$doc/CHANGELOG.md"
cp "$here/copyright" "$doc/copyright"
gzip -9n <"$work/debian/changelog" >"$doc/changelog.gz"
gzip -9n "$doc/README.md"
chmod -R u=rwX,go=rX "$stage"

# dpkg-shlibdeps and dpkg-gencontrol read debian/ in the folder they run in.
mkdir -m 755 "$stage/DEBIAN"
(
  cd "$work"
  dpkg-shlibdeps -Tdebian/substvars "debian/velmora$program"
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
