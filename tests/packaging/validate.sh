#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop reads
# there: the desktop entry and the AppStream metainfo pass their validators,
# the icon the entry names exists in the hicolor theme (the program's own
# 32 x 32 picture in 16 colours or fewer, and larger sizes), and the entry,
# the metainfo and the program name one another the same way, and the
# metainfo gives web addresses only as the build was configured with them.
# Then the program in games/; both manual pages render without a warning and
# give man's index its line, and the English one names the buttons in
# English, with their Japanese captions on a UTF-8 terminal and without them,
# and without a warning, in the C locale's ASCII; the metainfo's newest
# release is CHANGELOG.md's newest release.
# Usage: validate.sh <build dir>.
set -u
build=$1
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream identify:imagemagick man:man-db \
  lexgrog:man-db; do
  command -v "${tool%%:*}" >/dev/null 2>&1 ||
    { echo "FAIL: ${tool%%:*} is not installed (Debian package ${tool#*:}; scripts/setup-debian.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../lib/checks.sh"

cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
share=$work/usr/share
desktop=$share/applications/velmora.desktop
[ -f "$desktop" ] || { echo "FAIL: no share/applications/velmora.desktop installed"; exit 1; }
set -- "$share"/metainfo/*.metainfo.xml
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "FAIL: expected one share/metainfo/*.metainfo.xml, found: $*"
  exit 1
fi
metainfo=$1

echo "== desktop-file-validate velmora.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
echo "== appstreamcli validate --no-net $(basename "$metainfo")"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# The value of one key in the [Desktop Entry] group.
key() { sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$desktop" | head -1; }
# The text of the first element named $1 (optionally with xml:lang="$2").
element() {
  if [ $# -eq 2 ]; then
    sed -n "s|.*<$1 xml:lang=\"$2\">\(.*\)</$1>.*|\1|p" "$metainfo" | head -1
  else
    sed -n "s|.*<$1>\(.*\)</$1>.*|\1|p" "$metainfo" | head -1
  fi
}

id=$(element id)
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file $(basename "$metainfo") is not named after its id $id"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = velmora.desktop ] || fail "metainfo launches '$launchable', the entry is velmora.desktop"
[ "$(element name)" = "$(key Name)" ] || fail "names differ: metainfo '$(element name)', entry '$(key Name)'"
[ "$(element name ja)" = "$(key 'Name\[ja\]')" ] || fail "Japanese names differ: metainfo '$(element name ja)', entry '$(key 'Name\[ja\]')'"
grep -q '<content_rating type="oars-1' "$metainfo" || fail "metainfo has no OARS content rating"

# Web addresses only as the build was given them, none when it was given none
# (the project has no public address of its own); each screenshot is one of
# the pictures in docs/.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
homepage=$(cached VELMORA_HOMEPAGE_URL)
shots=$(cached VELMORA_SCREENSHOTS_URL)
urls=$(sed -n 's|.*<url type="\([^"]*\)">\(.*\)</url>.*|\1 \2|p' "$metainfo" | sed 's/&amp;/\&/g')
if [ -n "$homepage" ]; then
  [ "$urls" = "homepage $homepage" ] || fail "metainfo names '$urls', the build was given the home page $homepage"
else
  [ -z "$urls" ] || fail "metainfo names '$urls', but the build was given no home page"
fi
images=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo" | sed 's/&amp;/\&/g')
if [ -n "$shots" ]; then
  grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"
  for image in $images; do
    case $image in
    "$shots"/*) [ -f "$(cached CMAKE_HOME_DIRECTORY)/docs/${image#"$shots"/}" ] || fail "screenshot $image is not in docs/" ;;
    *) fail "screenshot $image is not in $shots" ;;
    esac
  done
else
  [ -z "$images" ] || fail "metainfo shows screenshots $images, but the build was given no address for them"
fi

# The entry starts the installed program by its full path, in games/ under the
# prefix the install was given; the metainfo names the program as a command,
# and the window it maps reports that name as its class (Qt's default
# application name).
exe=$(element binary)
[ "$(key Exec)" = "$work/usr/games/$exe" ] ||
  fail "Exec=$(key Exec), the metainfo's program '$exe' is installed as $work/usr/games/$exe"
[ -x "$work/usr/games/$exe" ] || fail "$exe is not an installed program in games/"
[ ! -e "$work/usr/bin/$exe" ] || fail "$exe is installed in bin/ as well"
[ "$(key StartupWMClass)" = "$exe" ] || fail "StartupWMClass=$(key StartupWMClass), the window's class is $exe"

icon=$(key Icon)
hicolor=$share/icons/hicolor
small=$hicolor/32x32/apps/$icon.png
[ -f "$small" ] || fail "Icon=$icon has no 32x32 picture in hicolor"
set -- "$hicolor"/*/apps/"$icon".png "$hicolor"/scalable/apps/"$icon".svg
larger=0
for f in "$@"; do
  [ -f "$f" ] && [ "$f" != "$small" ] && larger=$((larger + 1))
done
[ "$larger" -ge 1 ] || fail "Icon=$icon has no size larger than 32x32"
# The smallest size freedesktop.org's icon themes ask every theme's icon to have.
[ -f "$hicolor/48x48/apps/$icon.png" ] || fail "Icon=$icon has no 48x48 picture in hicolor"
if [ -f "$small" ]; then
  for f in "$hicolor"/*x*/apps/"$icon".png; do
    want=$(basename "$(dirname "$(dirname "$f")")")
    got=$(identify -format '%wx%h' "$f")
    [ "$got" = "$want" ] || fail "$want icon is $got"
  done
  colours=$(identify -format '%k' "$small")
  [ "$colours" -le 16 ] || fail "the 32x32 icon has $colours colours, at most 16 expected"
fi

# Both manual pages: man formats each without a warning (as lintian runs it),
# and man's index reads the command and its summary from the NAME section.
for page in man6/velmora.6.gz ja/man6/velmora.6.gz; do
  file=$share/man/$page
  [ -f "$file" ] || {
    fail "no share/man/$page installed"
    continue
  }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
  whatis=$(lexgrog "$file" | sed -n 's/^[^:]*: "\(.*\)"$/\1/p')
  case $whatis in
  "velmora - "?*) echo "$page: $whatis" ;;
  *) fail "man's index line of $page is '$whatis'" ;;
  esac
done

# The English page where the locale has no Japanese (LC_ALL=C gives ASCII
# output): no warning, and each button and message in English alone; on a
# UTF-8 terminal each with its Japanese caption after it.
english=$share/man/man6/velmora.6.gz
# One line a paragraph (a width no paragraph fills), so no name is broken.
ascii=$(LC_ALL=C MANWIDTH=1000 man --warnings -l "$english" 2>"$work/ascii.err")
[ ! -s "$work/ascii.err" ] || fail "under LC_ALL=C, man warns about man6/velmora.6.gz: $(cat "$work/ascii.err")"
utf8=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$english" 2>/dev/null)
for pair in "New game:新しいゲーム開始" "Same game again:同じゲーム再挑戦" "Rules:ルール" "Quit:終了" \
  "Congratulations:おめでとう" "Too bad:残念でした"; do
  name=${pair%%:*}
  caption=${pair#*:}
  printf '%s\n' "$ascii" | grep -q "$name" || fail "under LC_ALL=C the English page does not name '$name'"
  printf '%s\n' "$utf8" | grep -qF "$name ($caption)" || fail "in UTF-8 the English page does not show '$name ($caption)'"
done
printf '%s\n' "$ascii" | LC_ALL=C grep -q '[^ -~]' && fail "under LC_ALL=C the English page shows characters beyond ASCII"

# The newest release, read from CHANGELOG.md here, against the metainfo's
# first release.
# Changes not yet released ("## Unreleased") are no release of the metainfo's.
heading=$(grep '^## ' "$(cached CMAKE_HOME_DIRECTORY)/CHANGELOG.md" | grep -v -m1 '^## Unreleased$')
version=$(echo "$heading" | sed -n 's/^## \([^ ]*\) - .*/\1/p')
date=$(echo "$heading" | sed -n 's/^## [^ ]* - \(.*\)$/\1/p')
release=$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)">.*|\1 \2|p' "$metainfo" | head -1)
[ "$release" = "${version:+$version $date}" ] ||
  fail "the metainfo's newest release is '$release', CHANGELOG.md's is '$version $date'"
grep -q '<releases>' "$metainfo" && [ -z "$version" ] && fail "the metainfo lists releases, CHANGELOG.md none"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no GPL-3.0-or-later licence"
# FSFAP lets the file be copied provided its copyright notice and the licence's
# own notice stay with it: the installed file carries both.
grep -q 'SPDX-FileCopyrightText: 20[0-9-]* The Velmora developers' "$metainfo" || fail "the metainfo carries no copyright notice"
tr -s ' \n' '  ' <"$metainfo" | grep -qF "$(tr -s ' \n' '  ' <"$(cached CMAKE_HOME_DIRECTORY)/LICENSES/FSFAP.txt")" ||
  fail "the metainfo does not carry the FSFAP notice of LICENSES/FSFAP.txt"

finish "entry, metainfo, icons and manual pages agree (id $id, Icon=$icon, Exec=$(key Exec))"
