#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the time that the package's files carry and that goes into the
# program's resources (SOURCE_DATE_EPOCH, https://reproducible-builds.org):
# the date of the commit the source folder is checked out at, so that every
# build of one commit stamps the same time; outside a git checkout (a
# released tarball), midnight UTC of the newest release in CHANGELOG.md.
# Usage: source-date-epoch.sh <source folder>.
set -eu
root=$(cd "$1" && pwd)
# The folder must be the top of its own checkout, not a tarball unpacked
# somewhere inside another repository.
if top=$(git -C "$root" rev-parse --show-toplevel 2>/dev/null) && [ "$(cd "$top" && pwd)" = "$root" ]; then
  git -C "$root" log -1 --format=%ct
  exit 0
fi
# A tarball of changes not yet released (release.sh --snapshot) has no
# release date: git archive gave its files the commit's time, which stands in.
if [ "$(grep -m1 '^## ' "$root/CHANGELOG.md")" = "## Unreleased" ]; then
  stat -c %Y "$root/CHANGELOG.md"
  exit 0
fi
date=$(sed -n 's/^## [^ ]* - \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/\1/p' "$root/CHANGELOG.md" | head -1)
[ -n "$date" ] || { echo "source-date-epoch.sh: no release date in $root/CHANGELOG.md" >&2; exit 1; }
date -u -d "$date" +%s
