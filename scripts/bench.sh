#!/usr/bin/env bash
# Prints the shipped exe's performance figures beside three floors built
# here, each a minimal Win32 window repainting one 78x34 bitmap a second: the
# bare floor; the floor with the DLLs (linked with the system DLLs the board
# uses, all loaded at start); and the see-through floor (a colour-keyed
# layered window of the board's size with a white, see-through title, as the
# board's default is). Start is set beside the bare floor, idle CPU beside the
# see-through floor (and the bare one for reference), memory beside the floor
# with the DLLs. CPU is the scheduler's account of every thread, in
# nanoseconds (/proc/PID/task/*/schedstat). Board and floors run alternately in
# one run and the medians are printed with their ratios: starts at 100, 125,
# 150, 200 and 300 % (LogPixels 96, 120, 144, 192, 288), the floors started at
# the same scale, in 21 rounds each (TAVIRO_BENCH_START_ROUNDS); the board
# keeps nothing between starts, so each is a first start, drawing its
# chalkboard above 100 %; idle CPU over 60 s and
# memory in 3 rounds (TAVIRO_BENCH_ROUNDS); then the cost of a tick, the memory
# over many ticks (TAVIRO_BENCH_TICKS, default 100,000), the credits
# control's per-tick cost, and the time the exe's own build of the chalkboard's
# drawing takes at each of those scales (best and median of 7 drawings,
# TAVIRO_BENCH_DRAWINGS).
#
# The starts are measured with all of the session (display, Wine server,
# programs) on one CPU, and with TAVIRO_BENCH_EVERY_CPU_STARTS=1 also first
# with the session free to use every CPU. Every Win32 call
# that asks the Wine server is a round trip between two processes; on a
# virtual machine whose idle CPU sleeps, a round trip that wakes the other CPU
# costs several times one on the same CPU, so a start that asks the server
# more often than the floor's (the board's dialog and its controls) is
# stretched by the machine rather than by its own work. On one CPU the
# figure is the programs' own. Runs build/win32/Taviro.exe by the route the
# tests use (scripts/lib/test-target.sh) and prints it. Not a test: it judges
# nothing. Takes about thirteen minutes by the native route, three times that
# emulated.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
source scripts/lib/test-target.sh
require_test_route
cmake --build "$TEST_BUILD" -j"${JOBS:-2}" --target floor floor_dlls floor_see_through credits_bench chalkboard_bench taviro_e2e >/dev/null
export TAVIRO_PRIVATE_DISPLAY=1
# Each figure is one long run of the driver (the starts take about three
# minutes, the idle rounds four), beyond the bound the tests are held to.
export TAVIRO_E2E_TEST_LIMIT=${TAVIRO_E2E_TEST_LIMIT:-1800}
source scripts/lib/wine-session.sh
begin_session
driver_environment "$TEST_BUILD"
echo "bench $(date -u '+%Y-%m-%d %H:%M UTC'): $TEST_BUILD/Taviro.exe by the route: $TEST_ROUTE"
echo "  ($TEST_REASON)"
case "$TEST_ROUTE" in
  emulated*) echo "  under emulation every 32-bit program runs slower, the floors too: compare ratios only with runs by the same route" ;;
esac
symbols=stripped
# nm says "no symbols" in English only.
symbol_list=$(LC_ALL=C i686-w64-mingw32-nm build/win32/Taviro.exe 2>&1 || true)
grep -q 'no symbols' <<<"$symbol_list" || symbols="with symbols"
echo "exe: build/win32/Taviro.exe, $(stat -c %s build/win32/Taviro.exe) bytes, $symbols"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
run_bench() {  # gtest filter
  "$WINE" "$TEST_BUILD"/taviro_e2e.exe --gtest_also_run_disabled_tests --gtest_filter="$1" \
    >"$SESSION/bench.log" 2>&1 || true
  grep -v '^\[' "$SESSION/bench.log" | grep -v '^$' || true
}
# From here on the session and everything it starts run on one CPU: the
# server and its services start again there, the display is moved there.
move_session_to_one_cpu() {
  local cpu
  cpu=$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
  "$WINESERVER" -k >/dev/null 2>&1 || true
  "$WINESERVER" -w
  [ -n "$STARTED_XVFB" ] && taskset -acp "$cpu" "$STARTED_XVFB" >/dev/null
  taskset -cp "$cpu" $$ >/dev/null
  start_wineserver
  ONE_CPU=$cpu
}
if [ "${TAVIRO_BENCH_EVERY_CPU_STARTS:-0}" = 1 ]; then
  echo "starts, the session on every CPU ($(nproc) here):"
  run_bench 'Bench.DISABLED_Starts'
fi
echo "idle and memory, the session on every CPU ($(nproc) here):"
run_bench 'Bench.DISABLED_BoardBesideTheFloors'
run_bench 'Bench.DISABLED_ManyTicksStayFlat'
echo "credits control:"
"$WINE" "$TEST_BUILD"/credits_bench.exe >"$SESSION/credits.log" 2>&1 || true
cat "$SESSION/credits.log"
move_session_to_one_cpu
echo "chalkboard drawing on CPU $ONE_CPU alone, $TEST_BUILD by the route: $TEST_ROUTE:"
"$WINE" "$TEST_BUILD"/chalkboard_bench.exe >"$SESSION/chalkboard.log" 2>&1 || true
cat "$SESSION/chalkboard.log"
echo "starts, the whole session on CPU $ONE_CPU alone:"
run_bench 'Bench.DISABLED_Starts'
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
