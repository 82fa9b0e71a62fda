#!/usr/bin/env bash
# Runs the end-to-end tests alone, optionally filtered: scripts/e2e.sh
# 'Settings*'. The log streams as the tests run; a run that outlives
# TAVIRO_E2E_LIMIT seconds (default 900, thrice that under emulation) is ended, naming the test that hung.
# A hang of Wine itself (its server or its emulation: the driver's heartbeat
# stops for TAVIRO_E2E_BEAT_LIMIT seconds, default 40, thrice under emulation)
# is recovered once per test in a fresh Wine session, with its evidence kept
# in the log and named in the summary.
# Unfiltered, the first test runs alone, then the rest in TAVIRO_E2E_SHARDS
# (default 2) shards side by side, each in a session of its own (display,
# prefix, Wine server): most of a test's time is waiting for a board. One test
# that outlives TAVIRO_E2E_TEST_LIMIT seconds (default 150, thrice under emulation) fails
# there, and the tests after it run in a new driver.
# TAVIRO_E2E_CLOCK_AT runs the whole run (driver, boards, Wine) with its
# clock set to that moment of the tests' zone (CST-8) at the start, as GNU
# date reads it: TAVIRO_E2E_CLOCK_AT=23:59:30 starts the run 30 s before
# local midnight, to show no test depends on the hour it runs.
# TAVIRO_WINE=10 runs the same exe and driver, built here, under Wine 10 in
# the Debian 13 root (scripts/lib/trixie-root.sh). The display-scale tests run
# last, each in sessions started at its scales (see scale_dpis below).
set -euo pipefail
cd "$(dirname "$0")/.."
shard=${TAVIRO_E2E_SHARD:-}  # "index/count" when run by another e2e.sh
scale=${TAVIRO_E2E_SCALE:-}  # a DPI when run by another e2e.sh for its scale pass
[ -n "$shard$scale" ] || [ -n "${TAVIRO_IN_TRIXIE:-}" ] || scripts/build.sh >/dev/null
source scripts/lib/platform.sh
if enter_platform; then exec scripts/lib/trixie-enter.sh scripts/e2e.sh "$@"; fi
export TAVIRO_PRIVATE_DISPLAY=1

# The tests that need a session started at a display scale, as a Windows user
# meets one (a running session keeps its display's scale), and their scales.
declare -A scale_dpis=(
  [BoardScale.EveryDisplayScaleShowsTheHundredPercentBoardScaledAsOnePicture]="96 120 144 192 288"
  [DialogScale.EveryDialogLiesOnTheScreenWithAllItsControlsFrom125To200Percent]="120 144 192"
  [BoardScale.AStartAtAnyScaleDrawsItsChalkboardAndKeepsNothingOutsideItsFolder]="96 120 144 192 288"
  [CreditsScale.AtTwoHundredPercentTheTextMovesTwoPixelsATick]="192"
)
# The smallest screen each scale usually comes with: Windows suggests 125 %
# for 1366x768 and 1920x1080 laptops, 150 % for 1920x1080, 200 % for 2560x1600,
# 300 % for 3840x2160 ones of 14 to 16 inches.
screen_for_dpi() {
  case "$1" in
  96 | 120) echo 1366x768 ;;
  144) echo 1920x1080 ;;
  288) echo 3840x2160 ;;
  *) echo 2560x1600 ;;
  esac
}
without_scale_tests() {  # gtest filter: the same, less the scale tests
  local negative
  negative=$(IFS=:; echo "${!scale_dpis[*]}")
  case "$1" in *-*) echo "$1:$negative" ;; *) echo "$1-$negative" ;; esac
}

# The main pass runs at 100 % on the session's usual screen (1280x800); a
# scale session's screen goes with its scale.
[ -n "$scale" ] && export TAVIRO_SCREEN=$(screen_for_dpi "$scale")
# Shards and scale sessions look for a free display in ranges of their own,
# above the run's own first number, so runs from several checkouts at once
# keep apart.
[ -n "$shard$scale" ] || export TAVIRO_DISPLAY_BASE=${TAVIRO_DISPLAY_FIRST:-90}
[ -n "$shard" ] && export TAVIRO_DISPLAY_FIRST=$((TAVIRO_DISPLAY_BASE + 10 + 20 * ${shard%/*}))
[ -n "$scale" ] && export TAVIRO_DISPLAY_FIRST=$((TAVIRO_DISPLAY_BASE + 60))
source scripts/lib/wine-session.sh
require_test_route
[ -n "$shard$scale" ] || echo "end-to-end on $(platform_name), $("$WINE" --version): $TEST_BUILD/Taviro.exe by the route: $TEST_ROUTE ($TEST_REASON)"
[ -n "$scale" ] && echo "end-to-end: a session started at $scale dpi on a $TAVIRO_SCREEN screen"
TAVIRO_SESSION_DPI=$scale begin_session
[ -n "$scale" ] && export TAVIRO_E2E_SESSION_DPI="$scale"
driver_environment "$TEST_BUILD"
# The Wine processes of the run, and only they (the library is as wide as
# they are), get the clock-shifting library; a board started after the driver
# wrote an offset into this file sees a chosen moment.
faketime=$(realpath "$TEST_FAKETIME")
if [ -n "${TAVIRO_E2E_CLOCK_AT:-}" ] && [ -z "${FAKETIME_RUN_OFFSET:-}" ]; then
  export FAKETIME_RUN_OFFSET=$(($(date -d "$TAVIRO_E2E_CLOCK_AT" +%s) - $(date +%s)))
  echo "end-to-end: the run's clock starts at $(date -d "@$(($(date +%s) + FAKETIME_RUN_OFFSET))" '+%F %T') (TZ=$TZ)"
fi
export FAKETIME_OFFSET_FILE="$SESSION/clock-offset"
echo 0 > "$FAKETIME_OFFSET_FILE"
# Under qemu's emulation every Wine process runs several times slower; the
# bounds that name a hang grow with it.
slowdown=1
case "$TEST_ROUTE" in emulated*) slowdown=3 ;; esac
limit=${TAVIRO_E2E_LIMIT:-$((900 * slowdown))}
log="$SESSION/e2e.log"
: >"$log"
started=$SECONDS

# The driver ends a test that outlives its bound itself, and fails it: a
# board that stops answering is the test's failure. When Wine itself (or its
# emulation) hangs, every wait of the driver hangs with it: its heartbeat,
# a timed wait through Wine's server each second, stops. This watch, outside
# Wine, then keeps the evidence, ends that Wine session, starts a fresh one
# and runs the hung test once more, then those that had not run. A test that
# hangs Wine twice fails.
export TAVIRO_E2E_TEST_LIMIT=${TAVIRO_E2E_TEST_LIMIT:-$((150 * slowdown))}
test_limit=$TAVIRO_E2E_TEST_LIMIT
beat_limit=${TAVIRO_E2E_BEAT_LIMIT:-$((40 * slowdown))}
# The test a driver's log shows begun and not ended, or nothing.
running_test() {  # log
  awk '{ sub(/\r$/, "") } /^\[ RUN      \]/ {t=$4} /^\[       OK \]|^\[  FAILED  \]|^\[  SKIPPED \]/ {t=""} END {print t}' "$1"
}
# The tests a driver's log shows ended, one a line.
ended_tests() {  # log
  awk '{ sub(/\r$/, "") } /^\[       OK \]|^\[  FAILED  \]|^\[  SKIPPED \]/ && $5 ~ /^\(/ {print $4}' "$1"
}

# Sets STUCK to the test running when Wine stopped answering (or "between
# tests"), and ends the driver then; STUCK stays empty while Wine answers.
STUCK=""
watch_driver() {  # driver pid, its log, its heartbeat file
  local beat="" beat_since=$SECONDS current="" since=$SECONDS now_beat running
  while kill -0 "$1" 2>/dev/null; do
    now_beat=$(cat "$3" 2>/dev/null || true)
    [ "$now_beat" = "$beat" ] || { beat=$now_beat; beat_since=$SECONDS; }
    running=$(running_test "$2")
    [ "$running" = "$current" ] || { current=$running; since=$SECONDS; }
    if ((SECONDS - beat_since > beat_limit)) || { [ -n "$current" ] && ((SECONDS - since > test_limit + 30)); }; then
      STUCK=${current:-between tests}
      echo "end-to-end: Wine stopped answering during $STUCK (no heartbeat for $((SECONDS - beat_since)) s); its evidence:"
      wine_evidence "$2"
      kill "$1" 2>/dev/null || true
      return
    fi
    sleep 1
  done
}

# What every process of this Wine session was doing, and whether the server
# still answers: kept in the log before the session is ended.
wine_evidence() {  # driver log
  local last
  last=$(tail -n 15 "$1")
  echo "--- processes (pid ppid state cpu% cputime wchan command)"
  prefix_evidence "$WINEPREFIX"
  echo "--- the server's answer to a new program: $(server_answer)"
  echo "--- the driver's last lines"
  sed 's/^/  | /' <<<"$last"
  echo "---"
}

server_answer() {
  local begun=$SECONDS
  if timeout -s KILL 20 "$WINE" cmd.exe /c exit </dev/null >/dev/null 2>&1; then
    echo "answered in $((SECONDS - begun)) s"
  else
    echo "no answer in 20 s"
  fi
}

# One run of the driver with a gtest filter, its output appended to the log
# (boards the driver starts may hold a pipe open) and streamed from there.
# Returns the driver's exit status; STUCK names a test Wine hung in.
run_driver_once() {  # filter
  local left=$((limit - (SECONDS - started))) status=0
  local part="$SESSION/part.log" heartbeat="$SESSION/heartbeat"
  : >"$part"
  rm -f "$heartbeat"
  STUCK=""
  timeout --kill-after=10 "$left" env LD_PRELOAD="$faketime" TAVIRO_E2E_HEARTBEAT="$heartbeat" \
    "$WINE" "$TEST_BUILD/taviro_e2e.exe" --gtest_filter="$1" >"$part" 2>&1 &
  local driver=$!
  tail -n +1 -s 0.2 -f --pid="$driver" "$part" &
  local streamer=$!
  watch_driver "$driver" "$part" "$heartbeat" >>"$part"
  wait "$driver" || status=$?
  wait "$streamer" || true
  cat "$part" >>"$log"
  return "$status"
}

# Runs a list of tests (one full name a line), recovering from hangs of Wine
# and going on after a test whose board ended the driver.
run_tests() {  # file of test names
  local -a remaining
  local -A hung_before=()
  local status=0 driver_status test part="$SESSION/part.log"
  mapfile -t remaining <"$1"
  while ((${#remaining[@]})); do
    driver_status=0
    run_driver_once "$(IFS=:; echo "${remaining[*]}")" || driver_status=$?
    mapfile -t remaining < <(printf '%s\n' "${remaining[@]}" | grep -vxF -f <(ended_tests "$part") || true)
    if [ -n "$STUCK" ]; then
      if [ -n "${hung_before[$STUCK]:-}" ]; then
        echo "[  FAILED  ] $STUCK (Wine stopped answering again after a fresh start; evidence above)" | tee -a "$log"
        [ "$STUCK" = "between tests" ] || mapfile -t remaining < <(printf '%s\n' "${remaining[@]}" | grep -vxF "$STUCK" || true)
        status=1
      else
        hung_before[$STUCK]=1
        echo "end-to-end: recovered: Wine stopped answering during $STUCK; a fresh Wine session runs it again (evidence in the log above)" | tee -a "$log"
      fi
      fresh_wine_session
      continue
    fi
    if ((limit - (SECONDS - started) <= 0)) || [ "$driver_status" = 124 ] || [ "$driver_status" = 137 ]; then
      test=$(running_test "$part")
      echo "end-to-end: stopped after ${limit} s; the test running then was ${test:-none (between tests)}" | tee -a "$log" >&2
      return 1
    fi
    [ "$driver_status" = 0 ] || status=$driver_status
    test=$(running_test "$part")
    if [ -n "$test" ]; then
      # The driver died in a test without its verdict: a crash of its own.
      echo "[  FAILED  ] $test (the driver died, exit status $driver_status)" | tee -a "$log"
      mapfile -t remaining < <(printf '%s\n' "${remaining[@]}" | grep -vxF "$test" || true)
    elif grep -q '^\[  FAILED  \] .*; the run ends here)' "$part"; then
      : # the driver ended a test whose board stopped answering; the rest go on
    elif [ "$driver_status" != 0 ] && ! grep -q '^\[  FAILED  \] .*(' "$part"; then
      echo "end-to-end: the driver died (exit status $driver_status) between tests" | tee -a "$log" >&2
      return 1
    else
      break
    fi
  done
  return "$status"
}

# The tests a filter selects in this run (in a shard, the shard's share).
tests_for() {  # filter, file to write
  selected_tests "$1" | grep -v '[.]DISABLED_' | if [ -n "$shard" ]; then awk -v i="${shard%/*}" -v n="${shard#*/}" '(NR - 1) % n == i'; else cat; fi >"$2"
  [ -s "$2" ] || echo "end-to-end: no test matches $1" >&2
}

run_filter() {  # filter
  local list="$SESSION/tests.$RANDOM"
  tests_for "$1" "$list"
  [ -s "$list" ] || return 0
  run_tests "$list"
}

# The rest, in shards side by side; each streams its lines with its number.
run_shards() {
  local count=${TAVIRO_E2E_SHARDS:-2} index pids=() streamers=() status=0
  for index in $(seq 0 $((count - 1))); do
    local part="$SESSION/shard-$index.log"
    : >"$part"
    TAVIRO_E2E_SHARD="$index/$count" TAVIRO_E2E_LIMIT=$((limit - (SECONDS - started))) \
      scripts/e2e.sh >"$part" 2>&1 &
    pids+=($!)
    tail -n +1 -s 0.2 -f --pid="$!" "$part" | sed -u "s|^|[$((index + 1))/$count] |" &
    streamers+=($!)
  done
  for index in "${!pids[@]}"; do wait "${pids[$index]}" || status=$?; done
  for index in "${!streamers[@]}"; do wait "${streamers[$index]}" || true; done
  cat "$SESSION"/shard-*.log >>"$log"
  return "$status"
}

# Every test of the driver, one full name a line: asked of the driver once a
# run (a Wine start each time), then read by the shards and scale sessions.
list_all_tests() {
  [ -z "${TAVIRO_E2E_ALL_TESTS:-}" ] || return 0
  export TAVIRO_E2E_ALL_TESTS="$SESSION/all-tests"
  "$WINE" "$TEST_BUILD/taviro_e2e.exe" --gtest_list_tests 2>/dev/null |
    tr -d '\r' | awk '/^[^ ]/ {suite=$1} /^  [^ ]/ {print suite $1}' >"$TAVIRO_E2E_ALL_TESTS"
}
all_tests() { cat "$TAVIRO_E2E_ALL_TESTS"; }

# The tests a gtest filter selects, one full name a line, read as gtest reads
# it: patterns with * and ?, separated by ':', those after a '-' left out.
selected_tests() {  # filter
  all_tests | python3 -c '
import re, sys
def patterns(text):
    return [re.compile(re.escape(p).replace(r"\*", ".*").replace(r"\?", ".") + "$")
            for p in text.split(":") if p]
filter = sys.argv[1]
positive, _, negative = filter.partition("-")
keep, drop = patterns(positive or "*"), patterns(negative)
for name in sys.stdin.read().split():
    if any(p.match(name) for p in keep) and not any(p.match(name) for p in drop):
        print(name)
' "$1"
}

# The scale tests the filter selects, each in a fresh session (display,
# prefix, Wine server) started at each of its scales, one after another:
# the 100 % session leaves its measurements for the others to compare with.
run_scale_pass() {  # filter
  local tests dpi test part status=0
  tests=$(selected_tests "$1")
  export TAVIRO_E2E_SCALE_NOTES
  TAVIRO_E2E_SCALE_NOTES=$(mkdir -p "$SESSION/scale-notes" && winpath "$SESSION/scale-notes")
  for dpi in 96 120 144 192 288; do
    local filter=""
    for test in $tests; do
      [[ " ${scale_dpis[$test]:-} " == *" $dpi "* ]] && filter+="${filter:+:}$test"
    done
    [ -n "$filter" ] || continue
    part="$SESSION/scale-$dpi.log"
    # Made before the session starts writing it: tail would otherwise find
    # no file when it comes first, give up, and the session's lines would
    # never be shown.
    : >"$part"
    TAVIRO_E2E_SCALE=$dpi TAVIRO_E2E_LIMIT=$((limit - (SECONDS - started))) \
      scripts/e2e.sh "$filter" >"$part" 2>&1 &
    local child=$!
    tail -n +1 -s 0.2 -f --pid="$child" "$part" | sed -u "s|^|[$dpi dpi] |" &
    local streamer=$!
    wait "$child" || status=$?
    wait "$streamer" || true
    cat "$part" >>"$log"
  done
  return "$status"
}

# Whether the filter selects any test outside the scale pass.
selects_main_tests() {  # filter
  [ -n "$(selected_tests "$(without_scale_tests "$1")")" ]
}

list_all_tests

# The test that touches every library the board loads on first use runs
# alone first: a board that dies on such a call ends the run in seconds.
first=EveryLibrary.*
# A display change outlasts its test in the session, so it runs after the
# shards, in the first test's session, with nothing after it.
display_change=DisplayChange.*
status=0
if [ -n "$shard" ]; then
  run_filter "$(without_scale_tests "-$first:$display_change")" || status=$?
elif [ -n "$scale" ]; then
  run_filter "$1" || status=$?
elif [ -n "${1:-}" ]; then
  if selects_main_tests "$1"; then run_filter "$(without_scale_tests "$1")" || status=$?; fi
  run_scale_pass "$1" || status=$?
elif run_filter "$first"; then
  run_shards || status=$?
  run_filter "$display_change" || status=$?
  run_scale_pass "*" || status=$?
else
  status=$?
  echo "end-to-end: the first test failed, so the board cannot be trusted to run; the rest were not run" >&2
fi
passed=$(grep -c '^\[       OK \]' "$log" || true)
failed=$(grep -c '^\[  FAILED  \] .*(' "$log" || true)
stopped=$(grep -cE '^end-to-end: (stopped after|the driver died)' "$log" || true)
failed=$((failed + stopped))
[ "$failed" = 0 ] || [ "$status" != 0 ] || status=1
skipped=$(grep -c '^\[  SKIPPED \] .*(' "$log" || true)
if [ -z "$shard$scale" ]; then
  [ "$skipped" -gt 0 ] && echo "end-to-end: $skipped skipped on this platform, each with its reason in the log"
  grep '^end-to-end: recovered:' "$log" | tr -d '\r' |
    sed 's/^end-to-end: recovered: Wine stopped answering during \([^;]*\);.*/end-to-end: recovered from a hang of Wine in \1, which then ran again/' || true
  echo "end-to-end: $passed passed, $failed failed in $((SECONDS - started)) s"
fi
exit "$status"
