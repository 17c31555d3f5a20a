#!/bin/sh
# Sets up, builds and runs every test, three ways:
#   build/       the suite as the program is built for playing;
#   build-asan/  the suite again with AddressSanitizer and UndefinedBehavior-
#                Sanitizer, where any report, a leak included, fails its test;
#   build-fuzz/  each libFuzzer target for FUZZ_SECONDS (60) from its seeds.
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

normal() {
  "$root/scripts/build.sh" || return 1
  ctest --test-dir "$root/build" --output-on-failure -j 2
}

sanitized() {
  "$root/scripts/build.sh" "$root/build-asan" -DVELMORA_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON ||
    return 1
  # The packaging tests install the package built in build/; the sanitized
  # build runs the rest, the end-to-end run of the program included.
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j 2 -LE packaging
}

fuzzed() {
  CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja \
    -DFUZZ_SECONDS="${FUZZ_SECONDS:-60}" >/dev/null || return 1
  cmake --build "$root/build-fuzz" || return 1
  status=0
  ctest --test-dir "$root/build-fuzz" --output-on-failure || status=1
  # How fast each target ran, from its final statistics.
  grep -E "^[0-9]+/[0-9]+ Testing: |^stat::(number_of_executed_units|average_exec_per_sec)" \
    "$root/build-fuzz/Testing/Temporary/LastTest.log"
  return $status
}

stage "tests" normal
stage "tests under the sanitizers" sanitized
stage "fuzzing" fuzzed

if [ -n "$failed" ]; then
  echo "FAILED:$failed"
  exit 1
fi
echo "all tests passed"
