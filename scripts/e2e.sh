#!/usr/bin/env bash
# Runs the end-to-end tests alone, optionally filtered: scripts/e2e.sh
# 'Settings*'. The log streams as the tests run; a run that outlives
# TAVIRO_E2E_LIMIT seconds (default 900) is ended, naming the test that hung.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
export TAVIRO_PRIVATE_DISPLAY=1
source scripts/lib/wine-session.sh
echo "end-to-end: $TEST_BUILD/Taviro.exe ($TEST_REASON)"
begin_session
driver_environment "$TEST_BUILD"
# Every Wine process of the run gets the clock-shifting library; a board
# started after the driver wrote an offset into this file sees a chosen moment.
export LD_PRELOAD=$(realpath "$TEST_FAKETIME")
export FAKETIME_OFFSET_FILE="$SESSION/clock-offset"
echo 0 > "$FAKETIME_OFFSET_FILE"
limit=${TAVIRO_E2E_LIMIT:-900}
log="$SESSION/e2e.log"
started=$SECONDS
# The log goes to a file (boards the driver starts may hold a pipe open) and
# is streamed from there.
timeout --kill-after=10 "$limit" "$WINE" "$TEST_BUILD/taviro_e2e.exe" ${1:+--gtest_filter=$1} \
  >"$log" 2>&1 &
driver=$!
tail -n +1 -s 0.2 -f --pid="$driver" "$log" &
streamer=$!
status=0
wait "$driver" || status=$?
wait "$streamer" || true
if [ "$status" = 124 ] || [ "$status" = 137 ]; then
  hung=$(awk '/^\[ RUN      \]/ {t=$4} /^\[       OK \]|^\[  FAILED  \]/ {t=""} END {print t}' "$log")
  echo "end-to-end: stopped after ${limit} s; the test running then was ${hung:-none (between tests)}" >&2
fi
passed=$(grep -c '^\[       OK \]' "$log" || true)
failed=$(grep -c '^\[  FAILED  \] .*(' "$log" || true)
[ -n "${hung:-}" ] && failed=$((failed + 1))
echo "end-to-end: $passed passed, $failed failed in $((SECONDS - started)) s"
exit "$status"
