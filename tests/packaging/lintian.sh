#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build folder with packaging/make-deb.sh,
# the step scripts/package.sh ends with, and runs lintian on it at its default
# profile: every error (E:) and every warning (W:) fails the test, so the
# package stays as Debian policy wants it. Lintian's other notes are shown.
#
# One exception, about the machine and not the package: with no DEBEMAIL or
# EMAIL set, the Maintainer is the login name at the machine's mail name
# (Debian's tools do the same), and on a machine without a mail domain, or
# run as root, lintian rightly calls that address unusable for a published
# package (bogus-mail-host, root-in-contact). Those tags are shown and not
# counted when they name exactly that address; give the build a real
# address (DEBEMAIL) and they count like every other.
# Before lintian: the files only the package carries, made when it is made.
# Its changelog lists CHANGELOG.md's newest release as dpkg reads it, signed
# by the maintainer taken from the environment at that moment (DEBEMAIL here),
# and the copyright file is packaging/copyright.
# Usage: lintian.sh <build folder>.
set -u
build=$1
fail() {
  echo "FAIL: $*"
  exit 1
}
for tool in lintian:lintian dpkg-parsechangelog:dpkg-dev; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || fail "${tool%%:*} is not installed (Debian package ${tool#*:})"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$(cd "$(dirname "$0")/../.." && pwd)

deb=$(sh "$root/packaging/make-deb.sh" "$build" "$work" 2>"$work/make-deb.log") || {
  cat "$work/make-deb.log"
  fail "make-deb.sh could not make the package"
}
echo "== the package's changelog and copyright file"
signed=$(DEBEMAIL="Hana Sato <hana@example.org>" SOURCE_DATE_EPOCH=1798859045 sh "$root/packaging/make-deb.sh" "$build" "$work/signed" 2>"$work/make-deb.log") || {
  cat "$work/make-deb.log"
  fail "make-deb.sh with DEBEMAIL set could not make the package"
}
dpkg-deb -x "$signed" "$work/tree"
doc=$work/tree/usr/share/doc/velmora
heading=$(grep -m1 '^## ' "$root/CHANGELOG.md")
# Changes not yet released are the entry <next version>~unreleased for the
# distribution UNRELEASED, dated when the package is made.
next=$(sed -n 's/^project(Velmora VERSION \([0-9][^ )]*\).*/\1/p' "$root/CMakeLists.txt")
[ -f "$doc/changelog.gz" ] || fail "the package has no usr/share/doc/velmora/changelog.gz"
gzip -dc "$doc/changelog.gz" >"$work/changelog"
parsed=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
stamped=$(dpkg-parsechangelog -l "$work/changelog" -S Date)
signer=$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)
if [ "$heading" = "## Unreleased" ]; then
  [ "$parsed" = "$next~unreleased" ] && [ "$(dpkg-parsechangelog -l "$work/changelog" -S Distribution)" = UNRELEASED ] ||
    fail "the changelog's newest entry is $parsed, not $next~unreleased for UNRELEASED"
  [ "$stamped" = "Sat, 02 Jan 2027 03:04:05 +0000" ] ||
    fail "the unreleased entry is dated $stamped, not SOURCE_DATE_EPOCH (2027-01-02 03:04:05 UTC)"
else
  [ "## $parsed - $(date -u -d "$stamped" +%F)" = "$heading" ] ||
    fail "the changelog's newest entry is $parsed of $stamped, CHANGELOG.md's '$heading'"
fi
[ "$signer" = "Hana Sato <hana@example.org>" ] && [ "$(dpkg-deb -f "$signed" Maintainer)" = "$signer" ] ||
  fail "with DEBEMAIL='Hana Sato <hana@example.org>' the changelog is signed '$signer', the Maintainer is '$(dpkg-deb -f "$signed" Maintainer)'"
cmp -s "$root/packaging/copyright" "$doc/copyright" || fail "usr/share/doc/velmora/copyright is not packaging/copyright"
for f in LICENSE CHANGELOG.md; do
  [ ! -e "$doc/$f" ] || fail "the package carries $f besides the copyright file and the changelog"
done
echo "changelog.gz: $parsed, $stamped, signed $signer; copyright: packaging/copyright"

echo "== lintian $(basename "$deb") (lintian $(lintian --print-version))"
# Its status is 1 when lintian itself failed, and 2 when it reports an error
# (its default --fail-on), even one that the exception below lets pass; it is
# 0 with warnings. So the lines decide.
lintian "$deb" >"$work/lintian.log" 2>"$work/lintian.err"
status=$?
cat "$work/lintian.log"
# Running as root earns a note on standard error; anything else there is shown.
grep -v 'running with root privileges is not recommended' "$work/lintian.err"
[ "$status" -ne 1 ] || fail "lintian could not check the package"

# The address Debian's tools fall back to on this machine.
mailname=$(head -n 1 /etc/mailname 2>/dev/null) || mailname=""
[ -n "$mailname" ] || mailname=$(hostname -f 2>/dev/null) || mailname=""
fallback="$(id -un)@$mailname"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
excused='bogus-mail-host|bogus-mail-host-in-debian-changelog|root-in-contact'
counted=$(grep '^[EW]: ' "$work/lintian.log")
case $maintainer in
*"<$fallback>")
  about_address=$(printf '%s\n' "$counted" | grep -E "^[EW]: [^ ]+ ($excused) .*$fallback")
  if [ -n "$about_address" ]; then
    echo "NOTE: not counted, as they are about the address this machine gives ($fallback, no DEBEMAIL set):"
    printf '%s\n' "$about_address"
    counted=$(printf '%s\n' "$counted" | grep -v -E "^[EW]: [^ ]+ ($excused) .*$fallback")
  fi
  ;;
esac
if [ -n "$counted" ]; then
  echo "counted:"
  printf '%s\n' "$counted"
  fail "lintian reports errors or warnings"
fi
if [ -n "${about_address:-}" ]; then
  echo "PASS: no error or warning about the package; the errors above are about this machine's address (Maintainer: $maintainer), which DEBEMAIL replaces"
else
  echo "PASS: lintian reports no error and no warning (Maintainer: $maintainer)"
fi
