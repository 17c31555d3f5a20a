#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release.sh on a clone of the commit the source folder is at, made a
# release of a version of its own (9.8.7) with a CHANGELOG.md written here:
# it refuses a tag whose changes are still "Unreleased", a tag of another
# version and a commit that is not the tag's, each saying why and writing
# nothing; for the dated, tagged commit it writes velmora-9.8.7.tar.gz, the
# same bytes twice, holding velmora-9.8.7/ and no .git, with a .sha256 beside
# it that sha256sum accepts; --snapshot writes a tarball of any commit, named
# as no release.
# Usage: release.sh <source folder>.
set -u
src=$(cd "$1" && pwd)
. "$(dirname "$0")/../lib/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repo=$work/velmora
git clone -q --no-hardlinks "$src" "$repo" || { echo "FAIL: cannot clone $src"; exit 1; }
git() { command git -C "$repo" -c user.name=Test -c user.email=test@example.org "$@"; }
release() { sh "$repo/scripts/release.sh" "$@" 2>"$work/err"; }

# commit_changelog <heading>: the project at 9.8.7, with one change under
# <heading>, and the source folder's release.sh, the one under test.
commit_changelog() {
  cp "$src/scripts/release.sh" "$repo/scripts/release.sh"
  sed -i 's/^project(Velmora VERSION [^ )]*/project(Velmora VERSION 9.8.7/' "$repo/CMakeLists.txt"
  printf '# Changelog\n\n%s\n\n- A change.\n' "$1" >"$repo/CHANGELOG.md"
  git commit -q -a -m "$1" || { echo "FAIL: cannot commit"; exit 1; }
}

# refused <what> <message part> <arguments...>
refused() {
  what=$1
  part=$2
  shift 2
  rm -rf "$work/out"
  if release "$@" "$work/out" >/dev/null; then
    fail "$what was released"
  elif ! grep -qF "$part" "$work/err"; then
    cat "$work/err"
    fail "$what was refused without saying '$part'"
  else
    echo "refused, $what: $(cat "$work/err")"
  fi
  [ -z "$(ls -A "$work/out" 2>/dev/null)" ] || fail "$what left $(ls "$work/out") behind"
}

commit_changelog "## Unreleased"
git tag v9.8.7
refused "a tag whose changes are still Unreleased" 'still lists its changes as "## Unreleased"' v9.8.7

commit_changelog "## 9.8.7 - 2027-01-03"
git tag -f v9.8.7 >/dev/null
git tag v9.9.0
refused "a tag of another version" "the tag v9.9.0 does not name the project's version" v9.9.0
refused "a commit that is not the tag's" "not v9.8.7's" HEAD~1
git tag -d v9.8.7 >/dev/null
refused "an untagged version" "there is no tag v9.8.7" HEAD
git tag v9.8.7

for run in 1 2; do
  if tarball=$(release v9.8.7 "$work/out$run"); then
    [ "$tarball" = "$work/out$run/velmora-9.8.7.tar.gz" ] || fail "release.sh printed '$tarball'"
  else
    cat "$work/err"
    fail "the tagged, dated release was refused"
  fi
done
cmp -s "$work/out1/velmora-9.8.7.tar.gz" "$work/out2/velmora-9.8.7.tar.gz" || fail "two runs wrote different bytes"
(cd "$work/out1" && sha256sum -c --status velmora-9.8.7.tar.gz.sha256) || fail "sha256sum -c refuses the .sha256"
[ "$(cut -d' ' -f3 "$work/out1/velmora-9.8.7.tar.gz.sha256")" = velmora-9.8.7.tar.gz ] ||
  fail "the .sha256 names '$(cat "$work/out1/velmora-9.8.7.tar.gz.sha256")'"
tops=$(tar -tzf "$work/out1/velmora-9.8.7.tar.gz" | cut -d/ -f1 | sort -u)
[ "$tops" = velmora-9.8.7 ] || fail "the tarball holds $tops, not velmora-9.8.7/ alone"
tar -tzf "$work/out1/velmora-9.8.7.tar.gz" | grep -q '/\.git/' && fail "the tarball holds a .git"
release HEAD "$work/out3" >/dev/null || fail "the tag's commit, named as HEAD, was refused: $(cat "$work/err")"

short=$(git rev-parse --short=12 HEAD~1)
if tarball=$(release --snapshot HEAD~1 "$work/snap"); then
  [ "$tarball" = "$work/snap/velmora-9.8.7-snapshot-$short.tar.gz" ] || fail "the snapshot is '$tarball'"
  (cd "$work/snap" && sha256sum -c --status "velmora-9.8.7-snapshot-$short.tar.gz.sha256") ||
    fail "sha256sum -c refuses the snapshot's .sha256"
else
  cat "$work/err"
  fail "--snapshot of an untagged commit was refused"
fi

finish "release.sh writes the tagged, dated release and its checksum, and refuses the rest"
