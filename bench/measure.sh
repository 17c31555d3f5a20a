#!/bin/sh
# Measures the built program as a whole, side by side with a minimal Qt 6
# Widgets program (bench/reference: one 840 x 727 window, one button) run in
# the same measurement, and prints the figures as a Markdown table.
#
#   sh bench/measure.sh [BUILD_DIR]        (default: build-perf-rel)
#
# It builds both programs (Release) and the map waiter, starts a private Xvfb
# (the first free display of :71..:79, no window manager) and takes:
#   - start-up: exec to the main window's MapNotify, as seen by
#     bench/mapwait.cpp blocking on the X server; RUNS runs of each program,
#     alternating, after one warm-up run of each that is not counted; median;
#   - memory 3 s after start: VmRSS and RssAnon from /proc/PID/status;
#   - CPU while left alone (Velmora: the idle animation and the hidden Simon
#     window's timer), then in a game with the clock running, started by
#     clicking 新しいゲーム開始 at client (240,703) (the reference gets the
#     same click on its button there): utime+stime from /proc/PID/stat over
#     CPU_REPEATS windows of CPU_SECONDS, as a share of one core.
# The same CPU figures are taken of the reference run with --animate, which
# does the game's idle and clock work in plain Qt at the same frame rate: the
# floor for any Qt program animating that way on this machine; and of the
# reference run with --timers, two frame timers that do nothing: what waking
# as often as the game's two windows tick costs before any work.
# The load average is printed before and after; CPU figures taken while
# other work runs on the machine are worth repeating.
#
# Needs: cmake, ninja, Xvfb, xdotool, and libx11-dev for the waiter.
# Environment: RUNS (start-up runs per program, default 7, at least 5),
# CPU_SECONDS (default 10), CPU_REPEATS (default 3).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-perf-rel}
runs=${RUNS:-7}
cpuSeconds=${CPU_SECONDS:-10}
cpuRepeats=${CPU_REPEATS:-3}
[ "$runs" -ge 5 ] || { echo "RUNS must be at least 5" >&2; exit 2; }
for tool in cmake Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing" >&2; exit 2; }
done

echo "Building (Release) in $build ..." >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target velmora velmora_reference velmora_mapwait >/dev/null
app=$build/app/velmora
ref=$build/bench/velmora_reference
mapwait=$build/bench/velmora_mapwait

work=$(mktemp -d)
xvfb=""
pids=""
cleanup() {
  for p in $pids; do kill "$p" 2>/dev/null || true; done
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A private X server on the first free display of :71..:79.
. "$root/tests/lib/xvfb.sh"
start_xvfb 71 79 "$work/xvfb.log" || { echo "measure.sh: no free display in :71..:79" >&2; exit 1; }
xvfb=$XVFB_PID
display=$DISPLAY

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
kib() { awk -v f="$2" '$1 == f":" { print $2 }' "/proc/$1/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
# utime + stime of a process, in clock ticks (field 2, the name, may hold spaces).
cputicks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
hz=$(getconf CLK_TCK)
now() { awk '{ print $1 }' /proc/uptime; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# Start-up: alternate the two programs so that drift on the machine hits both alike.
echo "Start-up: 1 warm-up + $runs runs of each on $display ..." >&2
: >"$work/app.ms"
: >"$work/ref.ms"
for i in $(seq 0 "$runs"); do
  a=$("$mapwait" "$app" 2>>"$work/app.log" | cut -d' ' -f1)
  r=$("$mapwait" "$ref" 2>>"$work/ref.log" | cut -d' ' -f1)
  [ -n "$a" ] && [ -n "$r" ] || { echo "measure.sh: a program did not map its window" >&2; exit 1; }
  if [ "$i" -gt 0 ]; then
    echo "$a" >>"$work/app.ms"
    echo "$r" >>"$work/ref.ms"
  fi
done
appStart=$(median <"$work/app.ms")
refStart=$(median <"$work/ref.ms")

# Starts a program, leaves it running and returns "pid window" once it maps.
launch() { # log-name program [args...]
  log=$1
  shift
  out=$("$mapwait" --keep "$@" 2>>"$work/$log.log") || { echo "measure.sh: $1 did not map" >&2; exit 1; }
  echo "$out" | cut -d' ' -f2,3
}
# The CPU share of a process over one window of CPU_SECONDS.
cpuShare() {
  p0=$(cputicks "$1")
  t0=$(now)
  sleep "$cpuSeconds"
  p1=$(cputicks "$1")
  t1=$(now)
  awk -v t=$((p1 - p0)) -v hz="$hz" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f\n", 100 * t / hz / (b - a) }'
}
# CPU_REPEATS windows one after the other: "median (lowest..highest)".
cpuWindows() {
  : >"$work/windows"
  for _ in $(seq 1 "$cpuRepeats"); do cpuShare "$1" >>"$work/windows"; done
  echo "$(median <"$work/windows") % ($(sort -n "$work/windows" | head -1)..$(sort -n "$work/windows" | tail -1))"
}
clickNewGame() { # window id
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + 240)) $((Y + 703)) click 1
  sleep 1
}

measureOne() { # name program [args...] -> memory and CPU figures in $work/name.*
  name=$1
  started=$(launch "$@")
  pid=${started% *}
  win=${started#* }
  [ -n "$pid" ] || exit 1
  pids="$pids $pid"
  sleep 3
  kib "$pid" VmRSS >"$work/$name.rss"
  kib "$pid" RssAnon >"$work/$name.anon"
  echo "CPU of $name: $cpuRepeats x $cpuSeconds s left alone, load $(load) ..." >&2
  cpuWindows "$pid" >"$work/$name.idle"
  clickNewGame "$win"
  echo "CPU of $name: $cpuRepeats x $cpuSeconds s in a game, load $(load) ..." >&2
  cpuWindows "$pid" >"$work/$name.game"
  kill "$pid"
}
loadBefore=$(load)
measureOne velmora "$app"
measureOne reference "$ref"
measureOne animated "$ref" --animate
measureOne ticking "$ref" --timers
loadAfter=$(load)

value() { cat "$work/$1"; }
qt=$(pkg-config --modversion Qt6Core 2>/dev/null || echo "?")
echo
echo "Velmora against a minimal Qt $qt Widgets program, $(date +%Y-%m-%d), $(nproc) cores, Xvfb $display."
echo "Start-up: median of $runs runs. CPU: median (lowest..highest) of $cpuRepeats windows of $cpuSeconds s."
echo "Load average before $loadBefore, after $loadAfter."
echo
echo "| figure | Velmora | reference | ratio | limit | reference animating like the game | reference with two idle frame timers |"
echo "|---|---|---|---|---|---|---|"
echo "| start-up, exec to window mapped | $appStart ms | $refStart ms | $(ratio "$appStart" "$refStart") | at most 2x | | |"
echo "| resident memory after 3 s (VmRSS) | $(mib "$(value velmora.rss)") | $(mib "$(value reference.rss)") | $(ratio "$(value velmora.rss)" "$(value reference.rss)") | at most 1.5x | $(mib "$(value animated.rss)") | |"
echo "| private memory after 3 s (RssAnon) | $(mib "$(value velmora.anon)") | $(mib "$(value reference.anon)") | | at most 12 MiB | $(mib "$(value animated.anon)") | |"
echo "| CPU of one core, left alone | $(value velmora.idle) | $(value reference.idle) | | at most 1 % | $(value animated.idle) | $(value ticking.idle) |"
echo "| CPU of one core, in a game | $(value velmora.game) | $(value reference.game) | | at most 0.5 % | $(value animated.game) | $(value ticking.game) |"
