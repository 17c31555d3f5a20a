#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the release tarball velmora-<version>.tar.gz of a tagged release,
# and beside it velmora-<version>.tar.gz.sha256 (sha256sum's form), into the
# current folder or the one given, and prints the tarball's path:
#   release.sh v<version> [<output folder>]
# A release is one commit: the tag v<version> names it, the project at that
# commit is <version> (project(VERSION) in CMakeLists.txt), and the newest
# entry of its CHANGELOG.md is "## <version> - <YYYY-MM-DD>", not
# "## Unreleased". Any other case is refused, saying why: a tag of another
# version, a commit that is not the tag's (a tarball named velmora-1.0.0 must
# hold the bytes of that one commit), changes not yet dated. A commit may be
# named instead of the tag only when it is the tag's commit.
#   release.sh --snapshot [<commit>] [<output folder>]
# writes a tarball of any commit (HEAD by default) that is plainly no
# release: velmora-<version>-snapshot-<commit>.tar.gz, for CI and testing.
# The files in it are the commit's alone, under the tarball's name without
# .tar.gz, each with the commit's time, and gzip writes no name or time of its
# own, so that every run for one commit gives the same bytes.
set -eu
fail() {
  echo "release.sh: $*" >&2
  exit 1
}
root=$(cd "$(dirname "$0")/.." && pwd)
snapshot=false
if [ "${1:-}" = --snapshot ]; then
  snapshot=true
  shift
fi
if $snapshot; then
  name=${1:-HEAD}
else
  [ $# -ge 1 ] || fail "usage: release.sh v<version> [<output folder>], or release.sh --snapshot [<commit>] [<output folder>]"
  name=$1
fi
out=${2:-.}
commit=$(git -C "$root" rev-parse --verify -q "$name^{commit}") || fail "$name is no commit of $root"
version=$(git -C "$root" show "$commit:CMakeLists.txt" |
  sed -n 's/^project(Velmora VERSION \([0-9][0-9A-Za-z.+~]*\)[ )].*/\1/p')
[ -n "$version" ] || fail "no project(Velmora VERSION ...) in CMakeLists.txt at $name"

if $snapshot; then
  base=velmora-$version-snapshot-$(git -C "$root" rev-parse --short=12 "$commit")
else
  tag=v$version
  if git -C "$root" rev-parse --verify -q "refs/tags/$name" >/dev/null; then
    [ "$name" = "$tag" ] || fail "the tag $name does not name the project's version: at its commit the project is $version"
  fi
  tagged=$(git -C "$root" rev-parse --verify -q "refs/tags/$tag^{commit}") ||
    fail "there is no tag $tag: tag the release's commit (docs/RELEASING.md), or write a snapshot with --snapshot"
  [ "$tagged" = "$commit" ] ||
    fail "$name is commit $(git -C "$root" rev-parse --short=12 "$commit"), not $tag's $(git -C "$root" rev-parse --short=12 "$tagged"): release $tag itself"
  newest=$(git -C "$root" show "$commit:CHANGELOG.md" | grep -m1 '^## ' || true)
  [ "$newest" != "## Unreleased" ] ||
    fail "CHANGELOG.md at $tag still lists its changes as \"## Unreleased\": head them \"## $version - <YYYY-MM-DD>\", commit, and move the tag there"
  case $newest in
  "## $version - "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]) ;;
  *) fail "the newest entry of CHANGELOG.md at $tag is '$newest', not \"## $version - <YYYY-MM-DD>\"" ;;
  esac
  base=velmora-$version
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
tarball=$out/$base.tar.gz
# Written beside their places and moved there whole, so that a failed run
# leaves no half tarball behind, nor a checksum of another one.
git -C "$root" archive --format=tar --prefix="$base/" "$commit" | gzip -9n >"$tarball.part"
(cd "$out" && sha256sum "$base.tar.gz.part" | sed 's/\.part$//') >"$tarball.sha256.part"
mv "$tarball.part" "$tarball"
mv "$tarball.sha256.part" "$tarball.sha256"
echo "$tarball"
