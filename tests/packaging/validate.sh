#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop reads
# there: the desktop entry and the AppStream metainfo pass their validators,
# the icon the entry names exists in the hicolor theme (the program's own
# 32 x 32 picture in 16 colours or fewer, and larger sizes), and the entry,
# the metainfo and the program name one another the same way, and the
# metainfo gives web addresses only as the build was configured with them.
# Usage: validate.sh <build dir>.
set -u
build=$1
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream identify:imagemagick; do
  command -v "${tool%%:*}" >/dev/null 2>&1 ||
    { echo "FAIL: ${tool%%:*} is not installed (Debian package ${tool#*:}; scripts/setup-debian.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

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
[ "$(element binary)" = "$(key Exec)" ] || fail "metainfo provides binary '$(element binary)', the entry runs '$(key Exec)'"

# The entry starts the installed program by name, and the window it maps
# reports that name as its class (Qt's default application name).
exe=$(key Exec)
[ -x "$work/usr/bin/$exe" ] || fail "Exec=$exe is not an installed program in bin/"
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
if [ -f "$small" ]; then
  for f in "$hicolor"/*x*/apps/"$icon".png; do
    want=$(basename "$(dirname "$(dirname "$f")")")
    got=$(identify -format '%wx%h' "$f")
    [ "$got" = "$want" ] || fail "$want icon is $got"
  done
  colours=$(identify -format '%k' "$small")
  [ "$colours" -le 16 ] || fail "the 32x32 icon has $colours colours, at most 16 expected"
fi

[ "$failed" -eq 0 ] || exit 1
echo "PASS: entry, metainfo and icons agree (id $id, Icon=$icon, Exec=$exe)"
