#!/usr/bin/env bash
# Runs the end-to-end tests alone, optionally filtered: scripts/e2e.sh
# 'Settings*'. The log streams as the tests run; a run that outlives
# TAVIRO_E2E_LIMIT seconds (default 900) is ended, naming the test that hung.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
export TAVIRO_PRIVATE_DISPLAY=1
source scripts/lib/wine-session.sh
require_test_route
echo "end-to-end: $TEST_BUILD/Taviro.exe by the route: $TEST_ROUTE ($TEST_REASON)"
begin_session
driver_environment "$TEST_BUILD"
# The Wine processes of the run, and only they (the library is as wide as
# they are), get the clock-shifting library; a board started after the driver
# wrote an offset into this file sees a chosen moment.
faketime=$(realpath "$TEST_FAKETIME")
export FAKETIME_OFFSET_FILE="$SESSION/clock-offset"
echo 0 > "$FAKETIME_OFFSET_FILE"
limit=${TAVIRO_E2E_LIMIT:-900}
log="$SESSION/e2e.log"
: >"$log"
started=$SECONDS
hung=""

# One run of the driver with a gtest filter, its output appended to the log
# (boards the driver starts may hold a pipe open) and streamed from there.
run_driver() {  # filter
  local left=$((limit - (SECONDS - started))) status=0
  local part="$SESSION/part.log"
  : >"$part"
  timeout --kill-after=10 "$left" env LD_PRELOAD="$faketime" "$WINE" "$TEST_BUILD/taviro_e2e.exe" \
    --gtest_filter="$1" >"$part" 2>&1 &
  local driver=$!
  tail -n +1 -s 0.2 -f --pid="$driver" "$part" &
  local streamer=$!
  wait "$driver" || status=$?
  wait "$streamer" || true
  cat "$part" >>"$log"
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    hung=$(awk '/^\[ RUN      \]/ {t=$4} /^\[       OK \]|^\[  FAILED  \]/ {t=""} END {print t}' "$part")
    echo "end-to-end: stopped after ${limit} s; the test running then was ${hung:-none (between tests)}" >&2
    hung=${hung:-between tests}
  fi
  return "$status"
}

# The test that touches every library the board loads on first use runs
# alone first: a board that dies on such a call ends the run in seconds.
first=EveryLibrary.*
status=0
if [ -n "${1:-}" ]; then
  run_driver "$1" || status=$?
elif run_driver "$first"; then
  run_driver "-$first" || status=$?
else
  status=$?
  echo "end-to-end: the first test failed, so the board cannot be trusted to run; the rest were not run" >&2
fi
passed=$(grep -c '^\[       OK \]' "$log" || true)
failed=$(grep -c '^\[  FAILED  \] .*(' "$log" || true)
[ -n "$hung" ] && failed=$((failed + 1))
echo "end-to-end: $passed passed, $failed failed in $((SECONDS - started)) s"
exit "$status"
