#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what building needs, builds the program alone and makes the Debian
# package build/velmora_<version>_<arch>.deb (or in the folder given as $1).
# Further arguments go to CMake, e.g. the addresses the package names:
#   -DVELMORA_HOMEPAGE_URL=... -DVELMORA_SCREENSHOTS_URL=...
# The maintainer is whoever makes the package, from the environment as
# Debian's tools find them: VELMORA_PACKAGE_MAINTAINER="Name <address>" when
# set, else DEBFULLNAME and DEBEMAIL (which may be "Name <address>"), else
# EMAIL, else NAME or the full name in the password database with the login
# name at the machine's mail name (packaging/Maintainer.cmake). One of
# VELMORA_PACKAGE_MAINTAINER, DEBEMAIL or EMAIL must be given: an address
# made up from the login and the host (root@host) is no one's to publish.
#
# The program is built in a folder of its own, <folder>/package-build, with
# the tests off, so a machine set up for playing alone can make the package,
# and a build folder that the test command uses is left as it is. One commit
# gives the same package bytes wherever and whenever it is built:
# SOURCE_DATE_EPOCH (the commit's date) stamps the files and the program's
# resources, and the compiler writes "." for the source and build folders.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build"
if [ $# -gt 0 ]; then
  out=$1
  shift
fi
for arg in "$@"; do
  case $arg in
  -DVELMORA_PACKAGE_MAINTAINER=*)
    echo "package.sh: the maintainer comes from the environment when the package is made:" \
      "VELMORA_PACKAGE_MAINTAINER=\"Name <address>\" sh scripts/package.sh ..." >&2
    exit 2
    ;;
  esac
done
if [ -z "${VELMORA_PACKAGE_MAINTAINER:-}${DEBEMAIL:-}${EMAIL:-}" ]; then
  echo "package.sh: no maintainer's address given; the package names whoever makes it. Give yours:" \
    "DEBEMAIL=\"Name <address>\" sh scripts/package.sh ... (or DEBFULLNAME with DEBEMAIL, or EMAIL," \
    "or VELMORA_PACKAGE_MAINTAINER)" >&2
  exit 2
fi
"$root/scripts/setup-debian.sh" play
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree=$out/package-build

SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(sh "$root/packaging/source-date-epoch.sh" "$root")}
export SOURCE_DATE_EPOCH
# The resources carry the time as well (rcc reads SOURCE_DATE_EPOCH), so a
# tree built for another commit is built again from the start.
stamp=$tree/source-date-epoch
clean=""
if [ -d "$tree" ] && [ "$(cat "$stamp" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
  clean=--clean-first
fi

# Debian's build flags (hardening; dpkg-buildflags maps the folder it runs
# in, the source folder, to "."), and the build folder mapped to "." after
# it: the last map that fits wins, so the generated sources (moc, rcc) lose
# the build folder's path even when it lies inside the source folder.
cd "$root"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -ffile-prefix-map=$tree=."
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "$@" >/dev/null
rm -f "$stamp"
# shellcheck disable=SC2086
cmake --build "$tree" --target velmora velmora_package_files -j "$(nproc)" $clean
echo "$SOURCE_DATE_EPOCH" >"$stamp"
deb=$(sh "$root/packaging/make-deb.sh" "$tree" "$out")
echo "$deb"
