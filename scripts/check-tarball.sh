#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a release tarball (scripts/release.sh) the way a distribution's build
# machine builds an upstream, to show that neither the build nor the tests
# rely on the repository or on tools beyond building: unpacks it into a fresh
# folder (no .git), configures it with the tests on and the display,
# packaging and benchmark groups off, builds it, runs the tests with no
# display and with no network (already so when it runs with no network
# device but the loopback one, as scripts/build-farm.sh runs it in a
# build farm's chroot; else in a network namespace of its own where this
# machine can make one: root, or user namespaces), and installs it into a
# staging folder with DESTDIR. Prints every search the configure step made,
# the tests that ran and the installed files. Warnings are errors, as in the
# test command. Needs no root and nothing beyond the build farm's packages
# (scripts/setup-debian.sh build-farm).
# Usage: check-tarball.sh <velmora-<version>.tar.gz>.
set -eu
fail() {
  echo "check-tarball.sh: $*" >&2
  exit 1
}
[ $# -eq 1 ] && [ -f "$1" ] || fail "usage: check-tarball.sh <velmora-<version>.tar.gz>"
tarball=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-tarball.XXXXXX")
trap 'rm -rf "$work"' EXIT
tar -xzf "$tarball" -C "$work"
set -- "$work"/velmora-*/
[ $# -eq 1 ] && [ -d "$1" ] || fail "$tarball does not hold one velmora-<version>/ folder"
src=${1%/}
[ ! -e "$src/.git" ] || fail "$tarball holds a .git"
build=$work/build

echo "== configure $(basename "$src") with the display, packaging and benchmark tests off"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=ON -DVELMORA_DISPLAY_TESTS=OFF -DVELMORA_PACKAGING_TESTS=OFF -DVELMORA_BENCHMARKS=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON --trace-expand "--trace-redirect=$work/trace.log" >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log"
  fail "the configure step failed"
}
# Every program, package, file and folder that the project's own CMake files
# looked for (CMake's trace of them, expanded).
echo "what the configure step looked for:"
grep -E "^$src/[^(]*\([0-9]+\): +(find_[a-z]+|velmora_require_program)\(" "$work/trace.log" |
  sed "s|^$src/||; s/  */ /g" | sort -u

echo "== build"
cmake --build "$build" -j "$(nproc)" >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log"
  fail "the build failed"
}

echo "== tests, with no display"
offline=""
# /proc/net/dev lists the devices of the network namespace this runs in.
if [ "$(tail -n +3 /proc/net/dev | cut -d: -f1 | tr -d ' ')" = lo ]; then
  echo "(no network device but the loopback one: no network)"
elif unshare -n true 2>/dev/null; then
  offline="unshare -n"
  echo "(in a network namespace of their own: no network)"
elif unshare -rn true 2>/dev/null; then
  offline="unshare -rn"
  echo "(in a user and network namespace of their own: no network)"
else
  echo "(this machine cannot make a network namespace: the tests run beside its network)"
fi
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY $offline \
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j 2 || fail "tests failed"

echo "== cmake --install into a staging folder"
DESTDIR=$work/stage cmake --install "$build" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "cmake --install failed"
}
(cd "$work/stage" && find . ! -type d | sed 's|^\./|/|' | LC_ALL=C sort)
echo "PASS: $(basename "$tarball") configures, builds, passes its tests and installs as a build machine runs it"
