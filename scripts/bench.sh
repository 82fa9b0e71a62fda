#!/usr/bin/env bash
# Prints the board's performance figures beside a minimal Win32 dialog (the
# floor), and the credits control's per-tick cost. Not a test: it judges
# nothing. Takes about two minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export TAVIRO_PRIVATE_DISPLAY=1
source scripts/lib/wine-session.sh
begin_session
driver_environment "$TEST_BUILD"
"$WINE" "$TEST_BUILD"/taviro_e2e.exe --gtest_also_run_disabled_tests --gtest_filter='Bench.*' \
  >"$SESSION/bench.log" 2>&1 || true
grep -v '^\[' "$SESSION/bench.log"
echo "credits control:"
"$WINE" "$TEST_BUILD"/credits_bench.exe >"$SESSION/credits.log" 2>&1 || true
cat "$SESSION/credits.log"
