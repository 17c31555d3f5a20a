#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++, CMake and shell source under version control says
# its licence in an SPDX line among its first three lines, and names every
# file that does not. Exit status 1 when any file lacks it.
#   sh scripts/check-spdx.sh        check
#   sh scripts/check-spdx.sh -i     add the line where it is missing
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
line="SPDX-License-Identifier: GPL-3.0-or-later"

# C++ sources and headers, CMake files, shell scripts (by extension, or by a
# shell's #! line for the few without one).
sources() {
  git ls-files | while IFS= read -r f; do
    case $f in
    *.cpp | *.h) echo "cpp $f" ;;
    *.cmake | */CMakeLists.txt | CMakeLists.txt) echo "hash $f" ;;
    *.sh) echo "hash $f" ;;
    *)
      [ -f "$f" ] && head -n1 "$f" | grep -q '^#!.*sh' && echo "hash $f"
      ;;
    esac
  done
}

fix=false
[ "${1:-}" = "-i" ] && fix=true
missing=0
count=0
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
sources >"$tmp"
while read -r kind f; do
  count=$((count + 1))
  head -n3 "$f" | grep -q "$line" && continue
  missing=$((missing + 1))
  if ! $fix; then
    echo "$f: no SPDX line"
    continue
  fi
  if [ "$kind" = cpp ]; then
    { echo "// $line"; cat "$f"; } >"$f.spdx"
  elif head -n1 "$f" | grep -q '^#!'; then
    { head -n1 "$f"; echo "# $line"; tail -n +2 "$f"; } >"$f.spdx"
  else
    { echo "# $line"; cat "$f"; } >"$f.spdx"
  fi
  cat "$f.spdx" >"$f" && rm -f "$f.spdx" # keeps the file's mode
done <"$tmp"

if [ "$missing" -eq 0 ]; then
  echo "check-spdx: all $count sources carry the SPDX line"
  exit 0
fi
if $fix; then
  echo "check-spdx: added the SPDX line to $missing of $count sources"
  exit 0
fi
echo "check-spdx: $missing of $count sources lack \"$line\". Run: sh scripts/check-spdx.sh -i"
exit 1
