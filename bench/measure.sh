#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the built program as a whole against plain Qt 6 Widgets programs
# run in the same measurement, and prints the five figures it is held to,
# each beside its goal with a verdict, then the figures behind them:
#
#   start-up, exec to the main window's map    at most 1.5x the minimal program
#   private memory (RssAnon) 3 s after start   at most 8 MiB
#   CPU while left alone                       at most 0.6x the minimal program animating alike
#   CPU in a game                              at most 1.0x the once-a-second clock
#   wake-ups in a game                         at most 1.2 a second
#
# and one more, measured alone under a real window manager:
#
#   minimised, left alone                      at most 2 wake-ups a second and
#                                              at most 0.05 % of a core
#
#   sh bench/measure.sh [BUILD_DIR]        (default: build-perf-rel)
#
# It builds the programs (Release) and the map waiter and starts private Xvfb
# servers, one for each program measured, each on a display it picks itself
# (a window manager only on the one for the minimised figure). The yardsticks
# are bench/reference: without arguments one 840 x 727 window with one
# button, captioned like the new-game button; with --animate the same doing
# the game's idle and clock work in plain Qt at the same frame rate; with
# --clock a window whose label, once its button is clicked, a one-second
# timer sets to the minutes and seconds: the least a window with a running
# clock does, the yardstick for a game.
#
#   - Start-up: exec to the MapNotify of the main window, seen by
#     bench/mapwait.cpp blocking on the X server; RUNS runs of Velmora and of
#     the minimal program, taken in turn after one warm-up run of each; median.
#   - Memory: VmRSS and RssAnon from /proc/PID/status 3 s after start.
#   - CPU: Velmora and the three yardsticks run at the same time, each on its
#     own server, so that whatever else the machine does weighs on all of them
#     alike. Their CPU time (all threads, in nanoseconds, read by
#     bench/cputime.cpp) is taken over CPU_REPEATS windows of CPU_SECONDS,
#     first left alone, then after a click on 新しいゲーム開始 at client
#     (240,703) (the yardsticks get the same click on their button there,
#     which stops the animated one's drops and starts its clock). A ratio is taken in each window; the verdict goes by
#     their median, and the range shows how far single windows stray.
#   - Wake-ups: how often the threads of each program were put on a processor
#     (the third field of /proc/PID/task/*/schedstat, summed over the threads),
#     a second, in the same windows.
#   - Minimised: Velmora alone on one more server, this one with openbox
#     managing its windows. Left alone between games, first on screen, then
#     minimised as a player minimises it (xdotool windowminimize, which the
#     window manager answers by unmapping the window), each for MIN_SECONDS
#     after a few seconds to settle: wake-ups a second and CPU of one core.
#     Then a fresh Velmora there, in a game on screen (the same click), for
#     one more window of MIN_SECONDS.
#
# The load average is printed before and after: a busy machine makes the CPU
# figures of every program larger and less steady.
#
# Needs: cmake, ninja, Xvfb, xdotool, openbox, xprop, and libx11-dev for the
# waiter. Environment: RUNS (start-up runs, default 9, at least 5),
# CPU_SECONDS (default 10), CPU_REPEATS (default 6), MIN_SECONDS (default 20).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-perf-rel}
runs=${RUNS:-9}
cpuSeconds=${CPU_SECONDS:-10}
cpuRepeats=${CPU_REPEATS:-6}
minSeconds=${MIN_SECONDS:-20}
[ "$runs" -ge 5 ] || { echo "RUNS must be at least 5" >&2; exit 2; }
for tool in cmake Xvfb xdotool openbox xprop; do
  command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing" >&2; exit 2; }
done
began=$(date +%s)

echo "Building (Release) in $build ..." >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVELMORA_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j2 --target velmora velmora_reference velmora_mapwait velmora_cputime >/dev/null
app=$build/app/velmora
ref=$build/bench/velmora_reference
mapwait=$build/bench/velmora_mapwait
cputime=$build/bench/velmora_cputime

work=$(mktemp -d)
servers=""
pids=""
cleanup() {
  for p in $pids $servers; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A private X server of its own for each program: "display" for the next one.
. "$root/tests/lib/xvfb.sh"
newServer() {
  start_xvfb "$work/xvfb.$1.log" || { echo "measure.sh: Xvfb did not start" >&2; exit 1; }
  servers="$servers $XVFB_PID"
  echo "$DISPLAY" >"$work/display.$1"
}
for name in velmora reference animated clock minimised; do newServer "$name"; done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
lowest() { sort -n | head -1; }
highest() { sort -n | tail -1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
kib() { awk -v f="$2" '$1 == f":" { print $2 }' "/proc/$1/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
now() { awk '{ print $1 }' /proc/uptime; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# The CPU time of a process so far, in nanoseconds, all its threads.
cpuNs() { "$cputime" "$1"; }
# How many times each thread of a process has been put on a processor so far:
# one "thread count" line each.
runs() {
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(cut -d' ' -f3 "$task/schedstat" 2>/dev/null)"
  done
}
# perSecond FIRST LAST SECONDS: the runs between two readings of runs, a
# second. Thread by thread, so that a thread that ended between them (Qt's
# pooled threads end when idle) takes nothing off the sum (its runs in
# between go uncounted); one born between them counts from 0.
perSecond() {
  awk -v s="$3" 'NF < 2 { next } NR == FNR { before[$1] = $2; next } { n += $2 - ($1 in before ? before[$1] : 0) }
    END { printf "%.1f\n", n / s }' "$1" "$2"
}
# verdict VALUE GOAL: met when VALUE is at most GOAL.
verdict() { awk -v v="$1" -v g="$2" 'BEGIN { print (v != "-" && v <= g) ? "met" : "not met" }'; }

loadBefore=$(load)

# Start-up: the two programs in turn, so that drift on the machine hits both alike.
export DISPLAY="$(cat "$work/display.velmora")"
echo "Start-up: 1 warm-up + $runs runs of each on $DISPLAY ..." >&2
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
startRatio=$(ratio "$appStart" "$refStart")

# All four programs at once, each on its server; memory 3 s after start.
launch() { # name program [args...]
  name=$1
  shift
  out=$(DISPLAY="$(cat "$work/display.$name")" "$mapwait" --keep "$@" 2>>"$work/$name.log") ||
    { echo "measure.sh: $name did not map" >&2; exit 1; }
  pid=$(echo "$out" | cut -d' ' -f2)
  pids="$pids $pid"
  echo "$pid" >"$work/$name.pid"
  echo "$out" | cut -d' ' -f3 >"$work/$name.win"
}
echo "Starting the four programs, memory after 3 s ..." >&2
launch velmora "$app"
launch reference "$ref"
launch animated "$ref" --animate
launch clock "$ref" --clock
sleep 3
for name in velmora reference animated clock; do
  pid=$(cat "$work/$name.pid")
  kib "$pid" VmRSS >"$work/$name.rss"
  kib "$pid" RssAnon >"$work/$name.anon"
done

# Windows of CPU_SECONDS in which all four are read: "<phase>.<name>" gets one
# share (% of a core) a line, "<phase>.ratio" one ratio a line.
cpuWindows() { # phase yardstick
  phase=$1
  for name in velmora reference animated clock; do : >"$work/$phase.$name" && : >"$work/$phase.$name.wakes"; done
  : >"$work/$phase.ratio"
  for _ in $(seq 1 "$cpuRepeats"); do
    t0=$(now)
    for name in velmora reference animated clock; do
      pid=$(cat "$work/$name.pid")
      cpuNs "$pid" >"$work/$name.t0"
      runs "$pid" >"$work/$name.r0"
    done
    sleep "$cpuSeconds"
    for name in velmora reference animated clock; do
      pid=$(cat "$work/$name.pid")
      cpuNs "$pid" >"$work/$name.t1"
      runs "$pid" >"$work/$name.r1"
    done
    t1=$(now)
    seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
    for name in velmora reference animated clock; do
      awk -v a="$(cat "$work/$name.t0")" -v b="$(cat "$work/$name.t1")" -v s="$seconds" \
        'BEGIN { printf "%.3f\n", 100 * (b - a) / 1e9 / s }' >>"$work/$phase.$name"
      perSecond "$work/$name.r0" "$work/$name.r1" "$seconds" >>"$work/$phase.$name.wakes"
    done
    echo "$(ratio "$(tail -1 "$work/$phase.velmora")" "$(tail -1 "$work/$phase.$2")")" >>"$work/$phase.ratio"
  done
}
clickButton() { # name: the new-game button, or what stands where it stands
  name=$1
  export DISPLAY="$(cat "$work/display.$name")"
  eval "$(xdotool getwindowgeometry --shell "$(cat "$work/$name.win")")"
  xdotool mousemove $((X + 240)) $((Y + 703)) click 1
}
echo "CPU left alone: $cpuRepeats x $cpuSeconds s, load $(load) ..." >&2
cpuWindows idle animated
for name in velmora reference animated clock; do clickButton "$name"; done
sleep 1
echo "CPU in a game: $cpuRepeats x $cpuSeconds s, load $(load) ..." >&2
cpuWindows game clock

# Minimised: Velmora alone under openbox, left alone on screen, then minimised.
# "<state>.cpu" gets its share of a core, "<state>.wakes" its wake-ups a second.
for name in velmora reference animated clock; do kill "$(cat "$work/$name.pid")" 2>/dev/null || true; done
export DISPLAY="$(cat "$work/display.minimised")"
start_openbox "$work/openbox.log" || { kill "$WM_PID" 2>/dev/null; echo "measure.sh: openbox did not start on $DISPLAY" >&2; exit 1; }
servers="$WM_PID $servers" # ended before its server
"$app" >"$work/minimised.log" 2>&1 &
minPid=$!
pids="$pids $minPid"
minWindow=$(wait_for_window 'ピラミッド' "$minPid") || { echo "measure.sh: Velmora did not map under openbox" >&2; exit 1; }
stateWindow() { # state: one window of MIN_SECONDS, after 3 s to settle
  sleep 3
  t0=$(now)
  c0=$(cpuNs "$minPid")
  runs "$minPid" >"$work/$1.r0"
  sleep "$minSeconds"
  c1=$(cpuNs "$minPid")
  runs "$minPid" >"$work/$1.r1"
  t1=$(now)
  seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
  awk -v a="$c0" -v b="$c1" -v s="$seconds" 'BEGIN { printf "%.3f\n", 100 * (b - a) / 1e9 / s }' >"$work/$1.cpu"
  perSecond "$work/$1.r0" "$work/$1.r1" "$seconds" >"$work/$1.wakes"
}
echo "Under openbox, left alone: on screen, then minimised, $minSeconds s each, load $(load) ..." >&2
stateWindow onscreen
xdotool windowminimize "$minWindow"
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name 'ピラミッド' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name 'ピラミッド' >/dev/null 2>&1 &&
  { echo "measure.sh: the window manager did not minimise the window" >&2; exit 1; }
stateWindow minimised
# In a game on screen: a fresh Velmora, its new-game button clicked.
kill "$minPid" 2>/dev/null || true
"$app" >"$work/ingame.log" 2>&1 &
minPid=$!
pids="$pids $minPid"
gameWindow=$(wait_for_window 'ピラミッド' "$minPid") || { echo "measure.sh: Velmora did not map again under openbox" >&2; exit 1; }
xdotool mousemove --window "$gameWindow" 240 703 click 1
echo "Under openbox, in a game on screen, $minSeconds s, load $(load) ..." >&2
stateWindow ingame
loadAfter=$(load)

share() { # phase name -> "median % (lowest..highest)"
  f="$work/$1.$2"
  printf "%.2f %% (%.2f..%.2f)" "$(median <"$f")" "$(lowest <"$f")" "$(highest <"$f")"
}
wakes() { # phase name -> "median (lowest..highest)"
  f="$work/$1.$2.wakes"
  echo "$(median <"$f") ($(lowest <"$f")..$(highest <"$f"))"
}
bothMet() { # value goal value goal
  [ "$(verdict "$1" "$2")" = met ] && [ "$(verdict "$3" "$4")" = met ] && echo met || echo "not met"
}
ratioRange() { # phase -> "median (lowest..highest)"
  f="$work/$1.ratio"
  echo "$(median <"$f") ($(lowest <"$f")..$(highest <"$f"))"
}
idleRatio=$(median <"$work/idle.ratio")
gameRatio=$(median <"$work/game.ratio")
anonMib=$(awk -v k="$(cat "$work/velmora.anon")" 'BEGIN { printf "%.1f", k / 1024 }')
qt=$(pkg-config --modversion Qt6Core 2>/dev/null || echo "?")

echo
echo "Velmora against plain Qt $qt Widgets programs, $(date +%Y-%m-%d), $(nproc) cores, Xvfb."
echo "Start-up: median of $runs runs. CPU: all four programs at once, $cpuRepeats windows of $cpuSeconds s in each phase;"
echo "median (lowest..highest) of the windows. Load average before $loadBefore, after $loadAfter."
echo
echo "| figure | Velmora | yardstick | ratio | goal | verdict |"
echo "|---|---|---|---|---|---|"
echo "| start-up, exec to window mapped | $appStart ms | minimal program $refStart ms | $startRatio | at most 1.5x | $(verdict "$startRatio" 1.5) |"
echo "| private memory after 3 s (RssAnon) | $(mib "$(cat "$work/velmora.anon")") | | | at most 8 MiB | $(verdict "$anonMib" 8) |"
echo "| CPU of one core, left alone | $(share idle velmora) | animating alike $(share idle animated) | $(ratioRange idle) | at most 0.6x | $(verdict "$idleRatio" 0.6) |"
echo "| CPU of one core, in a game | $(share game velmora) | once-a-second clock $(share game clock) | $(ratioRange game) | at most 1.0x | $(verdict "$gameRatio" 1.0) |"
echo "| wake-ups a second, in a game | $(wakes game velmora) | once-a-second clock $(wakes game clock) | | at most 1.2 | $(verdict "$(median <"$work/game.velmora.wakes")" 1.2) |"
minWakes=$(cat "$work/minimised.wakes")
minCpu=$(cat "$work/minimised.cpu")
echo "| minimised under openbox, left alone | $minWakes wake-ups/s, $(printf '%.3f' "$minCpu") % of a core | | | at most 2 wake-ups/s and 0.05 % | $(bothMet "$minWakes" 2 "$minCpu" 0.05) |"
echo
echo "| figure | Velmora | minimal program | animating alike | once-a-second clock |"
echo "|---|---|---|---|---|"
echo "| resident memory after 3 s (VmRSS) | $(mib "$(cat "$work/velmora.rss")") | $(mib "$(cat "$work/reference.rss")") ($(ratio "$(cat "$work/velmora.rss")" "$(cat "$work/reference.rss")")x) | $(mib "$(cat "$work/animated.rss")") | $(mib "$(cat "$work/clock.rss")") |"
echo "| private memory after 3 s (RssAnon) | $(mib "$(cat "$work/velmora.anon")") | $(mib "$(cat "$work/reference.anon")") | $(mib "$(cat "$work/animated.anon")") | $(mib "$(cat "$work/clock.anon")") |"
echo "| CPU of one core, left alone | $(share idle velmora) | $(share idle reference) | $(share idle animated) | $(share idle clock) |"
echo "| CPU of one core, in a game | $(share game velmora) | $(share game reference) | $(share game animated) | $(share game clock) |"
echo "| wake-ups a second, left alone | $(wakes idle velmora) | $(wakes idle reference) | $(wakes idle animated) | $(wakes idle clock) |"
echo "| wake-ups a second, in a game | $(wakes game velmora) | $(wakes game reference) | $(wakes game animated) | $(wakes game clock) |"
echo
echo "Velmora alone under openbox, one window of $minSeconds s in each state:"
echo
echo "| state | wake-ups a second | CPU of one core |"
echo "|---|---|---|"
echo "| left alone, on screen | $(cat "$work/onscreen.wakes") | $(printf '%.3f' "$(cat "$work/onscreen.cpu")") % |"
echo "| left alone, minimised | $minWakes | $(printf '%.3f' "$minCpu") % |"
echo "| in a game, on screen | $(cat "$work/ingame.wakes") | $(printf '%.3f' "$(cat "$work/ingame.cpu")") % |"
echo "Measured in $(($(date +%s) - began)) s." >&2
