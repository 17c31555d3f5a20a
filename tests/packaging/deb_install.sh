#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build folder (packaging/make-deb.sh, as
# scripts/package.sh does), installs it with apt, checks that the program is
# /usr/games/velmora and that man finds its manual page in English and in
# Japanese, starts it by its name on a private virtual screen, checks that the
# window matches what the package tells the desktop (class, title, icon),
# ends the program with its 終了 button and removes the package again.
# Whatever happens, the machine is left with the packages it had before.
# Usage: deb_install.sh <build dir>. Fails, touching nothing, without root or
# passwordless sudo, or when a velmora package is installed already.
set -u
build=$1
fail() { echo "FAIL: $*"; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo="sudo -n"
else
  fail "installing a package needs root or passwordless sudo (run the tests as root, or leave this one out: ctest -LE system)"
fi
for tool in apt-get:apt dpkg-query:dpkg man:man-db Xvfb:xvfb xdotool:xdotool xprop:x11-utils convert:imagemagick; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || fail "${tool%%:*} is not installed (Debian package ${tool#*:})"
done
# Never remove a copy that someone installed for real.
dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q "ok installed" &&
  fail "a velmora package is installed already; remove it (apt remove velmora) to run this test"

work=$(mktemp -d)
chmod 755 "$work" # apt reads the .deb as its unprivileged user
installed=""      # packages this test put on the machine
app_pid=""
xvfb=""
export DEBIAN_FRONTEND=noninteractive
# The titles are Japanese: the tools and the program run in a UTF-8 locale,
# as in any desktop session (C.UTF-8 is always there on Debian).
export LC_ALL=C.UTF-8
apt() { $sudo apt-get -o DPkg::Lock::Timeout=60 "$@"; }
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  if [ -n "$installed" ]; then
    # shellcheck disable=SC2086
    apt remove -y -q $installed >"$work/remove.log" 2>&1 || cat "$work/remove.log"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

echo "== make-deb.sh"
deb=$(sh "$(dirname "$0")/../../packaging/make-deb.sh" "$build" "$work/pkg" 2>"$work/make-deb.log") ||
  { cat "$work/make-deb.log"; fail "make-deb.sh"; }
echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"
# The package names a home page only when the build was given one.
homepage=$(sed -n 's/^VELMORA_HOMEPAGE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] ||
  fail "Homepage '$(dpkg-deb -f "$deb" Homepage)', the build was given '$homepage'"
echo "Maintainer: $(dpkg-deb -f "$deb" Maintainer); Homepage: ${homepage:-none}"

# Whatever apt would add besides velmora (missing run-time dependencies) goes
# again at the end, with velmora itself.
(cd "$work/pkg" && apt install -s "./$(basename "$deb")") >"$work/plan.log" 2>&1 || { cat "$work/plan.log"; fail "apt cannot install the package"; }
plan=$(sed -n 's/^Inst \([^ :]*\).*/\1/p' "$work/plan.log" | tr '\n' ' ')
echo "apt installs: $plan"
installed=$plan
(cd "$work/pkg" && apt install -y -q "./$(basename "$deb")") >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q "ok installed" || fail "velmora is not installed after apt-get install"
[ "$(dpkg-query -S /usr/games/velmora 2>/dev/null | cut -d: -f1)" = velmora ] || fail "/usr/games/velmora does not come from the package"
# Debian's PATH for users ends in /usr/local/games:/usr/games (login.defs,
# /etc/profile): there the name finds the package's program, nothing else.
path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
found=$(PATH=$path command -v velmora)
[ "$found" = /usr/games/velmora ] || fail "velmora on Debian's PATH is '$found', not /usr/games/velmora"

# man finds the page by the program's name, and the Japanese one for -L ja.
# A dpkg set to leave manual pages out (path-exclude, as in some container
# images) would drop them; say so rather than blame the package.
for want in /usr/share/man/man6/velmora.6.gz:C /usr/share/man/ja/man6/velmora.6.gz:ja; do
  page=${want%:*}
  if [ ! -f "$page" ]; then
    grep -qs '^path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/* &&
      fail "dpkg is set to leave out manual pages (path-exclude in /etc/dpkg/dpkg.cfg.d), so $page was not installed"
    fail "$page was not installed"
  fi
  [ "$(man -L "${want#*:}" -w velmora 2>&1)" = "$page" ] || fail "man -L ${want#*:} -w velmora finds '$(man -L "${want#*:}" -w velmora 2>&1)', not $page"
done
echo "man -w velmora: /usr/share/man/man6/velmora.6.gz; with -L ja: /usr/share/man/ja/man6/velmora.6.gz"
# The menu entry runs the same program.
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' /usr/share/applications/velmora.desktop | head -1)
[ "$exec_line" = /usr/games/velmora ] || fail "the menu entry runs '$exec_line', not /usr/games/velmora"

# A display of our own.
. "$(dirname "$0")/../lib/xvfb.sh"
start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
xvfb=$XVFB_PID
display=$DISPLAY

# Started by its name from a bare environment with Debian's PATH, as a player
# would start it, so it finds the system's own Qt platform plugin (xcb) and
# fonts and nothing of ours.
env -i HOME="$work" DISPLAY="$display" PATH="$path" LANG=C.UTF-8 velmora >"$work/app.log" 2>&1 &
app_pid=$!
window=$(wait_for_window 'ピラミッド' "$app_pid") || window=""
[ -n "$window" ] || { cat "$work/app.log"; fail "the installed program's window never mapped"; }

# The window against what the package tells the desktop.
entry=/usr/share/applications/velmora.desktop
key() { sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$entry" | head -1; }
wm_class=$(xprop -id "$window" WM_CLASS)
title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
echo "window $window: $wm_class; _NET_WM_NAME \"$title\""
class=$(printf '%s\n' "$wm_class" | sed -n 's/^[^=]*= "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$(key StartupWMClass)" ] || fail "WM_CLASS class '$class', the entry's StartupWMClass is '$(key StartupWMClass)'"
[ "$title" = "トランプソリテア　ピラミッド　" ] || fail "window title '$title'"
case $title in "$(key 'Name\[ja\]')"*) ;; *) fail "the title does not start with the entry's Japanese name '$(key 'Name\[ja\]')'" ;; esac
[ -f "/usr/share/icons/hicolor/32x32/apps/$(key Icon).png" ] || fail "Icon=$(key Icon) is not installed at 32x32"
grep -qs '<launchable type="desktop-id">velmora.desktop</launchable>' /usr/share/metainfo/*.metainfo.xml ||
  fail "no installed metainfo launches velmora.desktop"
# _NET_WM_ICON is width, height, then one ARGB value per pixel; the window
# shows the same 32 x 32 picture that the desktop shows for the entry. Both
# sides are written as 0xAARRGGBB, every fully transparent pixel as 0.
icon=$(xprop -id "$window" -notype 32x _NET_WM_ICON | sed 's/^[^=]*= //')
case $icon in "0x20, 0x20,"*) ;; *) fail "the window has no 32x32 _NET_WM_ICON (got: $(printf '%.40s' "$icon"))" ;; esac
shown=$(printf '%s\n' "$icon" | tr -d ' ' | tr ',' '\n' | sed -n '3,1026p' | awk '{ print (length($1) < 10) ? 0 : $1 }' | md5sum)
themed=$(convert "/usr/share/icons/hicolor/32x32/apps/$(key Icon).png" -depth 8 RGBA:- | od -An -v -tu1 |
  tr -s ' ' '\n' | grep . | awk '{ c[n++ % 4] = $1 } n % 4 == 0 { if (c[3]) printf "0x%02x%02x%02x%02x\n", c[3], c[0], c[1], c[2]; else print 0 }' | md5sum)
[ "$shown" = "$themed" ] || fail "the window's icon differs from the installed 32x32 icon"
echo "_NET_WM_ICON: 32x32, the same pixels as the installed hicolor icon"

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 745)) $((Y + 703)) click 1 # 終了
wait_for_exit "$app_pid" 5 || fail "the program still runs 5 s after 終了"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || { cat "$work/app.log"; fail "exit status $status after 終了"; }
echo "終了 ended the installed program with status 0"

# shellcheck disable=SC2086
apt remove -y -q $installed >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get remove"; }
installed=""
dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q "ok installed" && fail "velmora is still installed after apt-get remove"
[ -e /usr/games/velmora ] && fail "/usr/games/velmora is left after apt-get remove"
[ -e /usr/share/man/man6/velmora.6.gz ] && fail "the manual page is left after apt-get remove"
echo "PASS"
