#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, checks the sources' format and licensing (reuse lint), builds and runs
# every test, three ways:
#   build/       the suite as the program is built for playing;
#   build-asan/  the suite again with AddressSanitizer and UndefinedBehavior-
#                Sanitizer, where any report, a leak included, fails its test;
#   build-fuzz/  each libFuzzer target for FUZZ_SECONDS (60) from its seeds.
# Every build treats a compiler warning as an error, every test is required
# (a missing tool or font stops the configure step and names its package),
# and a ctest run that finds no tests fails.
# Every stage runs even when an earlier one failed; the status is 1 if any did.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" || exit 1
failed=""

stage() { # name, then the command
  name=$1
  shift
  echo "== $name"
  "$@" || failed="$failed $name"
}

# Set on every configure, so that a build folder's cache can never leave the
# tests (or a group of them) out or let a warning through.
required="-DBUILD_TESTING=ON -DVELMORA_DISPLAY_TESTS=ON -DVELMORA_PACKAGING_TESTS=ON -DVELMORA_SYSTEM_TESTS=ON
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"

normal() {
  # shellcheck disable=SC2086
  "$root/scripts/build.sh" "$root/build" $required -DVELMORA_BENCHMARKS=ON -DVELMORA_TOOLS=ON || return 1
  ctest --test-dir "$root/build" --output-on-failure --no-tests=error -j 2
}

sanitized() {
  # Benchmarks are built (and their figures taken) in the normal build only.
  # shellcheck disable=SC2086
  "$root/scripts/build.sh" "$root/build-asan" $required -DVELMORA_SANITIZE=ON -DVELMORA_BENCHMARKS=OFF || return 1
  # The packaging tests install the package built in build/; the sanitized
  # build runs the rest, the end-to-end run of the program included.
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0 \
    ctest --test-dir "$root/build-asan" --output-on-failure --no-tests=error -j 2 -LE packaging
}

fuzzed() {
  CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja \
    -DFUZZ_SECONDS="${FUZZ_SECONDS:-60}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null || return 1
  cmake --build "$root/build-fuzz" || return 1
  status=0
  ctest --test-dir "$root/build-fuzz" --output-on-failure --no-tests=error || status=1
  # How fast each target ran, from its final statistics.
  grep -E "^[0-9]+/[0-9]+ Testing: |^stat::(number_of_executed_units|average_exec_per_sec)" \
    "$root/build-fuzz/Testing/Temporary/LastTest.log"
  return $status
}

stage "format" sh "$root/scripts/check-format.sh"
# Every file names its copyright holder and its licence, in its own text or
# in .reuse/dep5, and every licence named has its text in LICENSES/.
stage "licensing" sh -c 'cd "$1" && reuse lint' sh "$root"
stage "tests" normal
stage "tests under the sanitizers" sanitized
stage "fuzzing" fuzzed

if [ -n "$failed" ]; then
  echo "FAILED:$failed"
  exit 1
fi
echo "all tests passed"
