#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from the commit the source folder is at,
# with scripts/package.sh, each time from a fresh clone in a folder of its own
# (different paths and path lengths) and into a build folder of its own, one
# inside its clone and one outside it at another depth, one after the other,
# with a different umask, time zone and locale, and checks that the two
# packages are the same bytes. When they differ, it names the archive members of the package and
# the files in them that differ, the package's files before its control files
# (and shows diffoscope's report when that is installed). Uncommitted changes
# are left out: the clones hold the commit.
# Outside a git checkout the source folder is copied instead.
# Usage: reproducible.sh <source folder>.
set -u
src=$(cd "$1" && pwd)
fail() {
  echo "FAIL: $*"
  exit 1
}
work=$(mktemp -d /tmp/velmora-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

# The two checkouts.
first=$work/a/velmora
second=$work/build-two/src/velmora-1.0
if top=$(git -C "$src" rev-parse --show-toplevel 2>/dev/null) && [ "$(cd "$top" && pwd)" = "$src" ]; then
  commit=$(git -C "$src" rev-parse HEAD)
  echo "== commit $commit"
  for dir in "$first" "$second"; do
    { git clone -q --no-checkout --no-hardlinks "$src" "$dir" && git -C "$dir" checkout -q --detach "$commit"; } ||
      fail "cannot clone $src"
  done
else
  echo "== $src is no git checkout: two copies of it"
  for dir in "$first" "$second"; do
    mkdir -p "$dir"
    tar -C "$src" --exclude='./build*' -cf - . | tar -C "$dir" -xf - || fail "cannot copy $src"
  done
fi

# build <checkout> <build folder> <umask> <time zone> <locale>: the package, in <build folder>.
build() {
  started=$(date +%s)
  (
    umask "$3"
    cd /
    DEBEMAIL="Hana Sato <hana@example.org>" TZ=$4 LC_ALL=$5 sh "$1/scripts/package.sh" "$2"
  ) >"$1.log" 2>&1 || {
    tail -n 40 "$1.log"
    fail "scripts/package.sh failed in $1"
  }
  set -- "$2"/velmora_*.deb
  [ -f "$1" ] || fail "no velmora_*.deb made in $(dirname "$1")"
  echo "built $(basename "$1") in $(dirname "$1") in $(($(date +%s) - started)) s: $(sha256sum "$1" | cut -d' ' -f1)"
}
build "$first" "$first/build" 022 UTC C.UTF-8
build "$second" "$work/out/packages" 002 Asia/Tokyo C
one=$(echo "$first"/build/velmora_*.deb)
two=$(echo "$work"/out/packages/velmora_*.deb)
[ "$(basename "$one")" = "$(basename "$two")" ] || fail "the packages are named $(basename "$one") and $(basename "$two")"
if cmp -s "$one" "$two"; then
  echo "PASS: both builds made the same $(basename "$one")"
  exit 0
fi

# They differ: find where, from the outside in.
echo "the two packages differ"
for deb in "$one" "$two"; do
  mkdir -p "$deb.ar" "$deb.tree"
  (cd "$deb.ar" && ar x "$deb")
  dpkg-deb -R "$deb" "$deb.tree"
  dpkg-deb -c "$deb" >"$deb.list"
done
for member in $(ar t "$one"); do
  cmp -s "$one.ar/$member" "$two.ar/$member" || echo "differing member of the .deb: $member"
done
diff "$one.list" "$two.list" >"$work/list.diff" || {
  echo "file lists (modes, owners, sizes, times) differ:"
  head -n 20 "$work/list.diff"
}
# The package's files first, then the control files (whose md5sums differ
# whenever a file does).
(cd "$one.tree" && find . -type f | LC_ALL=C sort | grep -v '^\./DEBIAN/' && find ./DEBIAN -type f | LC_ALL=C sort) >"$work/files"
while read -r file; do
  cmp -s "$one.tree/$file" "$two.tree/$file" || echo "differing file: ${file#./}"
done <"$work/files"
if command -v diffoscope >/dev/null 2>&1; then
  diffoscope --text - "$one" "$two" | head -n 100
fi
fail "two builds of one commit made different packages"
