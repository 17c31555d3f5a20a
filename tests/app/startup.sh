#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where something it needs is missing.
#   startup.sh APP no-display|empty-display|dead-display|forced-platform
#     no usable display: one line on stderr saying a graphical display is
#     needed, nothing on stdout, exit status 1 (not Qt's core dump).
#   startup.sh APP version|help|version-dead-display|help-dead-display CMAKELISTS
#     --version prints "velmora <the version in CMAKELISTS>" and --help the
#     usage, the keys and where the manual is, on stdout, with status 0 and
#     nothing on stderr: with no display at all, and with a DISPLAY that no
#     server answers, which would end a program that went on to start Qt with
#     status 1. Written to a full disk, either fails with status 1.
#   startup.sh APP no-japanese-font FONTS_CONF
#     fontconfig sees only Chinese and Korean faces: the program still starts
#     and says on stderr that no Japanese font was found, naming the fonts
#     it looked for and no distribution's package.
#   startup.sh APP no-qt-translations QT_PLUGINS
#     Qt's translations folder (set by a qt.conf beside a copy of the program)
#     holds no qtbase_ja.qm: the program still starts (its platform plugin
#     from QT_PLUGINS) and says so in one line on stderr, naming the file and
#     the folder and no distribution's package.
# "Still starts": on a virtual X server of its own, the Pyramid window maps,
# and the program is still running once it has.
set -u
app=$1
mode=$2
work=$(mktemp -d)
pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL ($mode): $*"; echo "stderr was:"; cat "$work/err"; exit 1; }

# A display number with no server behind it.
dead=8359
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

. "$(dirname "$0")/../lib/xvfb.sh"

# start_display: a virtual X server for the program, as DISPLAY.
start_display() {
  start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
  xvfb=$XVFB_PID
}

# started: waits until the program's window maps (30 s at most) and fails
# when the program ends first, or when no window comes.
started() {
  if ! wait_for_window 'ピラミッド' "$pid" >/dev/null; then
    kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up"
    fail "the Pyramid window did not map within 30 s"
  fi
  kill -0 "$pid" 2>/dev/null || fail "the program ended once its window mapped"
}

run() { # [VAR=value...] [argument]: the program with no display but the one given
  vars=""
  while [ $# -gt 0 ] && [ "${1#*=}" != "$1" ]; do
    vars="$vars $1"
    shift
  done
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $vars "$app" "$@" >"$work/out" 2>"$work/err"
}

case $mode in
no-display | empty-display | dead-display | forced-platform)
  case $mode in
  no-display) run ;;
  empty-display) run DISPLAY= WAYLAND_DISPLAY= ;;
  dead-display) run DISPLAY=":$dead" ;;
  forced-platform) run QT_QPA_PLATFORM=xcb ;;
  esac
  status=$?
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  [ ! -s "$work/out" ] || fail "something on stdout: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "expected exactly one line on stderr"
  grep -q "^velmora: a graphical display is needed" "$work/err" || fail "the line does not say a display is needed"
  ;;
version | help | version-dead-display | help-dead-display)
  option=--${mode%-dead-display}
  if [ "$mode" = "${mode%-dead-display}" ]; then run "$option"; else run DISPLAY=":$dead" "$option"; fi
  status=$?
  [ "$status" -eq 0 ] || fail "$option: exit status $status, expected 0"
  [ ! -s "$work/err" ] || fail "$option wrote to stderr"
  if [ "$option" = --version ]; then
    version=$(sed -n 's/^project(Velmora VERSION \([0-9][^ )]*\).*/\1/p' "$3")
    [ "$(cat "$work/out")" = "velmora $version" ] || fail "--version printed '$(cat "$work/out")', expected 'velmora $version'"
  else
    head -n1 "$work/out" | grep -q '^Usage: velmora ' || fail "--help does not begin with the usage"
    for word in --help --version F6 Enter "man velmora"; do
      grep -q -e "$word" "$work/out" || fail "--help does not name $word"
    done
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$option" >/dev/full 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "$option onto a full disk: exit status $status, expected 1"
  echo "PASS ($mode): $(head -n1 "$work/out")"
  exit 0
  ;;
no-japanese-font)
  start_display
  env -u WAYLAND_DISPLAY FONTCONFIG_FILE="$3" QT_QPA_PLATFORM=xcb "$app" >"$work/out" 2>"$work/err" &
  pid=$!
  started
  grep -q "^velmora: no Japanese font found (IPAGothic or Noto Sans CJK JP)" "$work/err" ||
    fail "stderr does not say that no Japanese font was found"
  ! grep -q "package" "$work/err" || fail "stderr names a package"
  ;;
no-qt-translations)
  mkdir "$work/bin" "$work/translations"
  cp "$app" "$work/bin/velmora"
  printf '[Paths]\nTranslations=%s\n' "$work/translations" >"$work/bin/qt.conf"
  start_display
  env -u WAYLAND_DISPLAY QT_PLUGIN_PATH="$3" QT_QPA_PLATFORM=xcb "$work/bin/velmora" >"$work/out" 2>"$work/err" &
  pid=$!
  started
  grep -q "^velmora: Qt's Japanese translations (qtbase_ja.qm) are not in $work/translations;" "$work/err" ||
    fail "stderr does not name the translations and the folder"
  [ "$(grep -c qtbase_ja "$work/err")" -eq 1 ] || fail "more than one line about the translations"
  ! grep -q "package" "$work/err" || fail "stderr names a package"
  ;;
*)
  fail "unknown mode"
  ;;
esac
echo "PASS ($mode): $(grep -m1 "^velmora" "$work/err")"
