#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every file under version control whose first five lines say its
# licence (an SPDX licence line) but not its copyright holder the copyright
# line, just above the licence line and written the same way (the same
# comment marks before and after it):
#   // SPDX-FileCopyrightText: 2026-2027 The Velmora developers
#   // SPDX-License-Identifier: GPL-3.0-or-later
# A file that names its holder already is left as it is, so running it again
# changes nothing. Prints how many files it changed; `reuse lint` then checks
# the whole tree. Files that can hold no such line (pictures, corpora, ...)
# are covered by .reuse/dep5 instead.
# Usage: copyright-lines.sh [holder], "2026-2027 The Velmora developers" by default.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
holder=${1:-2026-2027 The Velmora developers}
# The two tags, spelt in pieces so that this file's own text declares nothing.
licence_tag="SPDX-License""-Identifier:"
copyright_tag="SPDX-File""CopyrightText:"
# The work is one function, read whole before it runs: the script gives
# itself the line too, and a shell reads a script as it goes.
main() {
  tmp=$(mktemp)
  trap 'rm -f "$tmp" "$tmp.list"' EXIT
  git ls-files | while IFS= read -r f; do
    [ -f "$f" ] || continue
    head -n 5 "$f" | grep -q "$licence_tag" || continue
    head -n 5 "$f" | grep -q "$copyright_tag" && continue
    awk -v lt="$licence_tag" -v ct="$copyright_tag" -v holder="$holder" '
      !done && NR <= 5 && index($0, lt) {
        at = index($0, lt)
        rest = substr($0, at + length(lt))
        sub(/^ *[^ ]+/, "", rest) # the licence expression, one word here
        print substr($0, 1, at - 1) ct " " holder rest
        done = 1
      }
      { print }
    ' "$f" >"$tmp"
    cat "$tmp" >"$f" # keeps the file's mode
    echo "$f"
  done >"$tmp.list"
  changed=$(wc -l <"$tmp.list")
  rm -f "$tmp.list"
  echo "copyright-lines: added the copyright line to $changed files"
}
main; exit
