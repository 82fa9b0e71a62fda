#!/usr/bin/env bash
# Prints the board's performance figures beside two floors built here: a
# minimal Win32 window repainting one 78x34 bitmap a second, and the same
# window linked with the system DLLs the board imports. Board and floors run
# alternately in one run, several rounds (TAVIRO_BENCH_ROUNDS, default 5), and
# the medians are printed with their ratios; then the cost of a tick, the
# memory over many ticks (TAVIRO_BENCH_TICKS, default 100,000) and the credits
# control's per-tick cost. Runs the shipped 32-bit exe wherever this kernel
# runs 32-bit code (scripts/lib/test-target.sh). Not a test: it judges
# nothing. Takes about six minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
source scripts/lib/test-target.sh
cmake --build "$TEST_BUILD" -j"${JOBS:-2}" --target floor floor_dlls credits_bench taviro_e2e >/dev/null
export TAVIRO_PRIVATE_DISPLAY=1
source scripts/lib/wine-session.sh
begin_session
driver_environment "$TEST_BUILD"
echo "bench $(date -u '+%Y-%m-%d %H:%M UTC'): $TEST_BUILD/Taviro.exe ($TEST_REASON)"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
run_bench() {  # gtest filter
  "$WINE" "$TEST_BUILD"/taviro_e2e.exe --gtest_also_run_disabled_tests --gtest_filter="$1" \
    >"$SESSION/bench.log" 2>&1 || true
  grep -v '^\[' "$SESSION/bench.log" | grep -v '^$' || true
}
run_bench 'Bench.DISABLED_BoardBesideTheFloors'
run_bench 'Bench.DISABLED_ManyTicksStayFlat'
echo "credits control:"
"$WINE" "$TEST_BUILD"/credits_bench.exe >"$SESSION/credits.log" 2>&1 || true
cat "$SESSION/credits.log"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
