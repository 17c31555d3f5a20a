#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two CMake helpers that write the package's metadata, run on their own
# (cmake -P) against cases worked out by hand:
#   packaging/Maintainer.cmake, whose Maintainer follows the order of Debian's
#     tools (an explicit one, DEBFULLNAME, DEBEMAIL, EMAIL, NAME, the password
#     database, the login name at the mail name);
#   packaging/Changelog.cmake, which turns CHANGELOG.md into the metainfo's
#     releases and a Debian changelog: several releases in order, text that
#     XML must escape, a ";" and brackets kept, weekdays on both sides of
#     March, changes not yet released, and the malformed files it must refuse;
# and scripts/package.sh, which with no address given stops before it builds,
# saying how to give one.
# Usage: metadata.sh.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../lib/checks.sh"

cat >"$work/maintainer.cmake" <<EOF
include($root/packaging/Maintainer.cmake)
velmora_package_maintainer(maintainer)
file(WRITE \${out} "\${maintainer}")
EOF
# maintainer <expected> <explicit> [VAR=value...]: the Maintainer found in an
# environment holding only the given variables (and PATH).
maintainer() {
  expected=$1
  explicit=$2
  shift 2
  rm -f "$work/got"
  env -i PATH="$PATH" "$@" cmake "-DVELMORA_PACKAGE_MAINTAINER=$explicit" "-Dout=$work/got" \
    -P "$work/maintainer.cmake" >"$work/log" 2>&1 || {
    cat "$work/log"
    fail "no Maintainer for: $*"
    return
  }
  got=$(cat "$work/got")
  [ "$got" = "$expected" ] || fail "Maintainer for '$* ${explicit:+explicit $explicit}': '$got', expected '$expected'"
}
maintainer "Hana Sato <hana@example.org>" "" DEBFULLNAME="Hana Sato" DEBEMAIL=hana@example.org
maintainer "Hana Sato <hana@example.org>" "" DEBEMAIL="Hana Sato <hana@example.org>"
maintainer "Ken Ito <hana@example.org>" "" DEBFULLNAME="Ken Ito" DEBEMAIL="Hana Sato <hana@example.org>"
maintainer "Aki Mori <aki@example.net>" "" EMAIL="Aki Mori <aki@example.net>"
# dch reads EMAIL's name while DEBFULLNAME is missing, keeping DEBEMAIL's address.
maintainer "Aki Mori <hana@example.org>" "" DEBEMAIL=hana@example.org EMAIL="Aki Mori <aki@example.net>"
maintainer "Hana Sato <aki@example.net>" "" DEBFULLNAME="Hana Sato" EMAIL=aki@example.net
maintainer "Mio Abe <mio@example.com>" "" NAME="Mio Abe" DEBEMAIL=mio@example.com
maintainer "Pack Ager <pack@example.org>" "Pack Ager <pack@example.org>" DEBEMAIL="Hana Sato <hana@example.org>"
# Nothing set: the full name from the password database and the login name at
# the mail name, looked up here the way a packager would by hand.
user=$(id -un)
gecos=$(getent passwd "$user" | cut -d: -f5 | cut -d, -f1)
mailname=$(head -n 1 /etc/mailname 2>/dev/null) || mailname=""
[ -n "$mailname" ] || mailname=$(hostname -f)
if [ -n "$mailname" ]; then
  maintainer "${gecos:-$user} <$user@$mailname>" ""
  maintainer "Hana Sato <$user@$mailname>" "" DEBFULLNAME="Hana Sato"
fi
if env -i PATH="$PATH" cmake "-DVELMORA_PACKAGE_MAINTAINER=Pack Ager" "-Dout=$work/got" -P "$work/maintainer.cmake" \
  >"$work/log" 2>&1; then
  fail "an explicit Maintainer without an address was taken"
fi

cat >"$work/changelog.cmake" <<EOF
include($root/packaging/Changelog.cmake)
velmora_read_changelog(\${in} "Hana Sato <hana@example.org>" "\${next}")
file(WRITE \${out}.xml "\${VELMORA_METAINFO_RELEASES}")
file(WRITE \${out}.deb "\${VELMORA_DEBIAN_CHANGELOG}")
file(WRITE \${out}.newest "\${VELMORA_RELEASE_VERSION} \${VELMORA_RELEASE_DATE} \${VELMORA_UNRELEASED}")
EOF
read_changelog() { # <file> [<next version>]
  SOURCE_DATE_EPOCH=1798859045 cmake "-Din=$1" "-Dnext=${2:-}" "-Dout=$work/out" -P "$work/changelog.cmake" >"$work/log" 2>&1
}

cat >"$work/CHANGELOG.md" <<'EOF'
# Changelog

The introduction; it may say anything [even this].

## 1.2.0 - 2027-03-01

- Faster & smaller: a <b> stays text; so does a [bracket]
  and a second line.
- Second change.

## 1.1.0 - 2028-02-29

- Leap day.

## 1.0.0 - 2026-12-15

- First release.
EOF
cat >"$work/expected.xml" <<'EOF'
  <releases>
    <release version="1.2.0" date="2027-03-01">
      <description>
        <ul>
          <li>Faster &amp; smaller: a &lt;b&gt; stays text; so does a [bracket] and a second line.</li>
          <li>Second change.</li>
        </ul>
      </description>
    </release>
    <release version="1.1.0" date="2028-02-29">
      <description>
        <ul>
          <li>Leap day.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2026-12-15">
      <description>
        <ul>
          <li>First release.</li>
        </ul>
      </description>
    </release>
  </releases>
EOF
cat >"$work/expected.deb" <<'EOF'
velmora (1.2.0) unstable; urgency=medium

  * Faster & smaller: a <b> stays text; so does a [bracket]
    and a second line.
  * Second change.

 -- Hana Sato <hana@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

velmora (1.1.0) unstable; urgency=medium

  * Leap day.

 -- Hana Sato <hana@example.org>  Tue, 29 Feb 2028 00:00:00 +0000

velmora (1.0.0) unstable; urgency=medium

  * First release.

 -- Hana Sato <hana@example.org>  Tue, 15 Dec 2026 00:00:00 +0000
EOF
# read_as <what> <file> <next version> <expected metainfo> <expected Debian changelog> <newest, unreleased>
read_as() {
  if read_changelog "$2" "$3"; then
    diff -u "$4" "$work/out.xml" || fail "$1: the metainfo's releases differ from the expected ones above"
    diff -u "$5" "$work/out.deb" || fail "$1: the Debian changelog differs from the expected one above"
    [ "$(cat "$work/out.newest")" = "$6" ] || fail "$1: newest release '$(cat "$work/out.newest")', expected '$6'"
  else
    cat "$work/log"
    fail "$1 was refused"
  fi
}
read_as "a well-formed CHANGELOG.md" "$work/CHANGELOG.md" "" "$work/expected.xml" "$work/expected.deb" \
  "1.2.0 2027-03-01 FALSE"

# Changes not yet released, above the releases: left out of the metainfo, and
# first in the Debian changelog as the next version's, dated SOURCE_DATE_EPOCH
# (2027-01-02 03:04:05 UTC, a Saturday).
{
  printf '# Changelog\n\n## Unreleased\n\n- Keys for everything.\n  Even the clock.\n\n'
  sed -n '/^## 1.2.0/,$p' "$work/CHANGELOG.md"
} >"$work/unreleased.md"
{
  printf 'velmora (1.3.0~unreleased) UNRELEASED; urgency=medium\n\n  * Keys for everything.\n    Even the clock.\n\n'
  printf ' -- Hana Sato <hana@example.org>  Sat, 02 Jan 2027 03:04:05 +0000\n\n'
  cat "$work/expected.deb"
} >"$work/expected-unreleased.deb"
read_as "a CHANGELOG.md with unreleased changes" "$work/unreleased.md" 1.3.0 "$work/expected.xml" \
  "$work/expected-unreleased.deb" "1.2.0 2027-03-01 TRUE"
# Before any release: no metainfo releases at all, and an empty Unreleased
# section is allowed.
printf '# Changelog\n\n## Unreleased\n\n- First.\n' >"$work/first.md"
if read_changelog "$work/first.md" 1.0.0; then
  [ ! -s "$work/out.xml" ] || fail "unreleased changes alone gave metainfo releases: $(cat "$work/out.xml")"
  [ "$(head -n1 "$work/out.deb")" = "velmora (1.0.0~unreleased) UNRELEASED; urgency=medium" ] ||
    fail "unreleased changes alone gave the Debian entry '$(head -n1 "$work/out.deb")'"
  [ "$(cat "$work/out.newest")" = "  TRUE" ] || fail "newest release '$(cat "$work/out.newest")', expected none"
else
  cat "$work/log"
  fail "a CHANGELOG.md of unreleased changes alone was refused"
fi
printf '# Changelog\n\n## Unreleased\n\n## 1.0.0 - 2026-12-15\n\n- First.\n' >"$work/empty.md"
read_changelog "$work/empty.md" 1.0.1 || { cat "$work/log"; fail "an empty Unreleased section was refused"; }

# Files that must be refused, each with the reason it names.
refused() { # <what> <message part> <text> [<next version>]
  printf '%s\n' "$3" >"$work/bad.md"
  if read_changelog "$work/bad.md" "${4:-}"; then
    fail "$1 was taken"
  elif ! grep -q "$2" "$work/log"; then
    cat "$work/log"
    fail "$1 was refused without saying '$2'"
  fi
}
refused "a heading without a date" 'a release heading is' '## 1.0.0

- First.'
refused "a release without changes" 'lists no change' '## 1.0.1 - 2027-01-02

## 1.0.0 - 2026-12-15

- First.'
refused "a line that is neither item nor continuation" 'in a release, a line is' '## 1.0.0 - 2026-12-15

- First.
Stray text.'
refused "a file without releases" 'names no release' '# Changelog'
refused "Unreleased below a release" 'comes before every release' '## 1.0.0 - 2026-12-15

- First.

## Unreleased

- Later.'
refused "unreleased changes to be a version already released" 'not after the release' '## Unreleased

- Later.

## 1.2.0 - 2027-03-01

- First.' 1.2.0
refused "Unreleased given a version" 'a release heading is' '## 1.0.0 - Unreleased

- First.'

# No address in the environment: the package would name root@host.
if env -i PATH="$PATH" HOME="$work" sh "$root/scripts/package.sh" "$work/unsigned" >"$work/log" 2>&1; then
  fail "package.sh with no address given went ahead"
elif ! grep -qF 'DEBEMAIL="Name <address>" sh scripts/package.sh' "$work/log"; then
  cat "$work/log"
  fail "package.sh with no address given does not say how to give one"
fi
[ ! -e "$work/unsigned" ] || fail "package.sh with no address given made $work/unsigned"

finish "maintainer, changelog and package.sh's address as worked out by hand"
