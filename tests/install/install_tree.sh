#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build with cmake --install under umask 077, as a distribution's
# package build does, and checks the tree file by file: the program, the
# desktop entry, the icons, the metainfo, both manual pages and the documents
# (the players' README and CHANGELOG.md, the very files of the sources; the
# licence is the distribution's to install), and nothing else, none of the
# files only the Debian package carries; the
# program 755 and every other file 644 (folders take the umask, as in any
# CMake install, until a package tool sets them). The desktop entry starts the
# program where it was installed, and the manual pages carry the project's
# version, the newest release's date in CHANGELOG.md, and the program's path.
# Then the same sources configured as Fedora configures them, with
# VELMORA_INSTALL_GAMESDIR=bin, the prefix /opt/velmora and the documents in
# a CMAKE_INSTALL_DOCDIR of its own, installed with DESTDIR: the program is in
# bin/ (and no games/ is made), the documents where DOCDIR says, the entry and
# the pages name /opt/velmora/bin/velmora and the pages that folder, and
# install_manifest.txt lists every file without DESTDIR.
# That second tree is configured but not compiled: its install takes the
# program built here, which is the same program, and only where things go
# differs.
# Usage: install_tree.sh <build dir>.
set -u
build=$(cd "$1" && pwd)
. "$(dirname "$0")/../lib/checks.sh"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
src=$(cached CMAKE_HOME_DIRECTORY)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 077

# What the pages must say, read here from the sources themselves: the newest
# release's date, or "Unreleased" while CHANGELOG.md begins with changes not
# yet released.
version=$(sed -n 's/^project(Velmora VERSION \([0-9][^ )]*\).*/\1/p' "$src/CMakeLists.txt")
if [ "$(grep -m1 '^## ' "$src/CHANGELOG.md")" = "## Unreleased" ]; then
  date=Unreleased
else
  date=$(sed -n 's/^## [^ ]* - \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/\1/p' "$src/CHANGELOG.md" | head -1)
fi
[ -n "$version" ] && [ -n "$date" ] || { echo "FAIL: no version in CMakeLists.txt or no release date in CHANGELOG.md"; exit 1; }

# check_tree <staging folder> <prefix as installed> <program as installed> <program the pages name>
#   <documents folder as installed> <documents folder the pages name>
# Every path but the staging folder is absolute, as the install sees it:
# whatever the build was given, nothing is installed outside DESTDIR.
check_tree() {
  stage=$1
  share=$2/share
  echo "== $stage$2"
  printf '%s\n' "$3" "$share/applications/velmora.desktop" "$5/CHANGELOG.md" "$5/README.md" \
    "$share/icons/hicolor/128x128/apps/velmora.png" "$share/icons/hicolor/32x32/apps/velmora.png" \
    "$share/icons/hicolor/48x48/apps/velmora.png" "$share/icons/hicolor/scalable/apps/velmora.svg" \
    "$share/man/ja/man6/velmora.6.gz" "$share/man/man6/velmora.6.gz" \
    "$share/metainfo/io.github.velmora.velmora.metainfo.xml" | LC_ALL=C sort >"$work/want"
  (cd "$stage" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort) >"$work/got"
  diff -u "$work/want" "$work/got" >"$work/diff" || {
    cat "$work/diff"
    fail "the installed files differ from the list above (+ installed, not expected; - expected, missing)"
  }
  cat "$work/got"
  bad=$(cd "$stage" && find . -type f ! -perm 644 ! -path ".$3" | while read -r f; do
    echo "$(stat -c %a "$f") $f"
  done)
  [ -z "$bad" ] || fail "under umask 077, files of a mode other than 644: $bad"
  [ "$(stat -c %a "$stage$3" 2>/dev/null)" = 755 ] || fail "the program is not mode 755"
  cmp -s "$src/CHANGELOG.md" "$stage$5/CHANGELOG.md" || fail "$5/CHANGELOG.md is not the sources' CHANGELOG.md"
  cmp -s "$src/packaging/README.player.md" "$stage$5/README.md" ||
    fail "$5/README.md is not the players' README (packaging/README.player.md)"

  entry=$stage$share/applications/velmora.desktop
  exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$entry" 2>/dev/null | head -1)
  [ "$exec_line" = "$3" ] || fail "the desktop entry has Exec=$exec_line, expected Exec=$3"
  echo "Exec=$exec_line"

  for page in man/man6/velmora.6.gz:Games man/ja/man6/velmora.6.gz:ゲーム; do
    file=$stage$share/${page%:*}
    th=$(gzip -dc "$file" 2>/dev/null | grep '^\.TH ')
    [ "$th" = ".TH VELMORA 6 $date \"Velmora $version\" \"${page#*:}\"" ] ||
      fail "${page%:*} begins '$th', expected version $version and date $date"
    gzip -dc "$file" 2>/dev/null | grep -qxF ".I $4" || fail "${page%:*} does not name the program as $4"
    gzip -dc "$file" 2>/dev/null | grep -qxF ".I $6/" || fail "${page%:*} does not name the documents as $6/"
    gzip -dc "$file" 2>/dev/null | grep -q '@[A-Z_]*@' && fail "${page%:*} has a name CMake left unfilled"
  done
}

# check_manifest <staging folder> <build folder>: install_manifest.txt names
# the files as they will lie once the staged tree is in place, DESTDIR left
# out, each one once.
check_manifest() {
  (cd "$1" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort) >"$work/staged"
  LC_ALL=C sort "$2/install_manifest.txt" >"$work/manifest"
  diff -u "$work/staged" "$work/manifest" >"$work/diff" || {
    cat "$work/diff"
    fail "install_manifest.txt differs from the staged files (+ listed, not staged; - staged, not listed)"
  }
}

# The build as it is, installed to another prefix than it was configured
# with: the entry starts the program where it now lies, the pages name where
# the build meant it to be. Folders given as absolute paths stay as given.
here=$work/usr
DESTDIR=$work/dest cmake --install "$build" --prefix "$here" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install $build"
  exit 1
}
games=$(cached VELMORA_INSTALL_GAMESDIR)
prefix=$(cached CMAKE_INSTALL_PREFIX)
docdir=$(cached CMAKE_INSTALL_DOCDIR)
case $games in
/*) program=$games/velmora named=$games/velmora ;;
*) program=$here/$games/velmora named=$prefix/$games/velmora ;;
esac
case ${docdir:=share/doc/velmora} in
/*) docs=$docdir named_docs=$docdir ;;
*) docs=$here/$docdir named_docs=$prefix/$docdir ;;
esac
check_tree "$work/dest" "$here" "$program" "$named" "$docs" "$named_docs"
check_manifest "$work/dest" "$build"

# The same sources with the program in bin/ under /opt/velmora.
tree=$work/bin-build
cmake -S "$src" -B "$tree" -G "$(cached CMAKE_GENERATOR)" "-DCMAKE_CXX_COMPILER=$(cached CMAKE_CXX_COMPILER)" \
  -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/opt/velmora -DVELMORA_INSTALL_GAMESDIR=bin \
  -DCMAKE_INSTALL_DOCDIR=share/doc/velmora-1 >"$work/configure.log" 2>&1 &&
  cmake --build "$tree" --target velmora_package_files >"$work/build.log" 2>&1 || {
  cat "$work/configure.log" "$work/build.log" 2>/dev/null
  echo "FAIL: cannot configure the sources with VELMORA_INSTALL_GAMESDIR=bin"
  exit 1
}
mkdir -p "$tree/app"
cp "$build/app/velmora" "$tree/app/velmora"
DESTDIR=$work/stage cmake --install "$tree" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install of the tree configured with VELMORA_INSTALL_GAMESDIR=bin"
  exit 1
}
[ "$(ls "$work/stage")" = opt ] || fail "DESTDIR holds $(ls "$work/stage"), not opt alone"
check_tree "$work/stage" /opt/velmora /opt/velmora/bin/velmora /opt/velmora/bin/velmora \
  /opt/velmora/share/doc/velmora-1 /opt/velmora/share/doc/velmora-1
check_manifest "$work/stage" "$tree"

finish "both installs hold exactly the files above, with their modes, Exec lines and manual pages"
