#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the release tarball velmora-<version>.tar.gz of a commit (HEAD, or
# the commit or tag given) with git archive, into the current folder or the
# one given, and prints its path. The version is the project's at that commit
# (project(VERSION) in CMakeLists.txt), and the newest release in its
# CHANGELOG.md must be the same. The files in it are the commit's alone, under
# velmora-<version>/, each with the commit's time, and gzip writes no name or
# time of its own, so that every run for one commit gives the same bytes.
# Usage: release.sh [<commit>] [<output folder>].
set -eu
fail() {
  echo "release.sh: $*" >&2
  exit 1
}
root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
out=${2:-.}
git -C "$root" rev-parse --verify -q "$commit^{commit}" >/dev/null || fail "$commit is no commit of $root"
version=$(git -C "$root" show "$commit:CMakeLists.txt" |
  sed -n 's/^project(Velmora VERSION \([0-9][0-9A-Za-z.+~]*\)[ )].*/\1/p')
[ -n "$version" ] || fail "no project(Velmora VERSION ...) in CMakeLists.txt at $commit"
newest=$(git -C "$root" show "$commit:CHANGELOG.md" | sed -n 's/^## \([^ ]*\) - [0-9-]*$/\1/p' | head -1)
[ "$newest" = "$version" ] ||
  fail "the project is $version at $commit, but the newest release in its CHANGELOG.md is '$newest'"
mkdir -p "$out"
tarball=$(cd "$out" && pwd)/velmora-$version.tar.gz
# Written beside its place and moved there whole, so that a failed run leaves
# no half tarball behind.
git -C "$root" archive --format=tar --prefix="velmora-$version/" "$commit" | gzip -9n >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
