#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the project's C++ sources and headers match .clang-format and
# names every file that differs, with how many of its lines clang-format would
# change. Exit status 1 when any file differs (or clang-format is missing).
# The style is written for Debian 12's clang-format 14; another version may
# lay some lines out differently, so clang-format-14 is used when present.
#   sh scripts/check-format.sh        check
#   sh scripts/check-format.sh -i     reformat the differing files in place
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
dirs="app cardart platform cards pyramid simon tools tests bench fuzz"

tool=${CLANG_FORMAT:-}
if [ -z "$tool" ]; then
  for candidate in clang-format-14 clang-format; do
    command -v "$candidate" >/dev/null 2>&1 && { tool=$candidate; break; }
  done
fi
[ -n "$tool" ] || { echo "check-format: clang-format not found: install the Debian package clang-format"; exit 1; }

# The files under version control; outside a git checkout, the same folders'
# files by name. Build folders never sit in these folders, so nothing generated is read.
# shellcheck disable=SC2086
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files -- $dirs | grep -E '\.(cpp|h)$')
else
  files=$(find $dirs -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi

fix=false
[ "${1:-}" = "-i" ] && fix=true
differ=0
lines=0
for f in $files; do
  changed=$("$tool" --style=file "$f" | diff "$f" - | grep -c '^[<>]')
  [ "$changed" -eq 0 ] && continue
  differ=$((differ + 1))
  lines=$((lines + changed))
  echo "$f: $changed lines differ"
  $fix && "$tool" --style=file -i "$f"
done

count=$(printf '%s\n' "$files" | grep -c .)
version=$("$tool" --version | sed -n 's/.*version \([0-9.]*\).*/\1/p')
if [ "$differ" -eq 0 ]; then
  echo "check-format: all $count files match .clang-format ($tool $version)"
  exit 0
fi
if $fix; then
  echo "check-format: reformatted $differ of $count files ($tool $version)"
  exit 0
fi
echo "check-format: $differ of $count files differ from .clang-format ($lines lines, removed and added; $tool $version)."
echo "Run: sh scripts/check-format.sh -i"
exit 1
