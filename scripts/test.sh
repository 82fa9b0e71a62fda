#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests of the
# portable core natively, then the end-to-end tests, which drive the real exe
# under Wine with their own Xvfb, prefix and loopback servers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh

echo "== unit tests"
(cd build/native && ctest --output-on-failure -j2)

echo "== shipped exe"
file build/win32/Taviro.exe | tee /dev/stderr | grep -q 'PE32 executable (GUI) Intel 80386'

echo "== end-to-end tests"
export TAVIRO_PRIVATE_DISPLAY=1
source scripts/lib/wine-session.sh
begin_session
mkdir -p "$SESSION/work"
export TAVIRO_EXE=$(winpath build/win64/Taviro.exe)
export TAVIRO_E2E_WORK=$(winpath "$SESSION/work")
export TAVIRO_FAKETIME_LIB=$(realpath build/native/tests/faketime/libtaviro_faketime.so)
export WINEPATH=""
"$WINE" build/win64/taviro_e2e.exe ${TAVIRO_E2E_FILTER:+--gtest_filter=$TAVIRO_E2E_FILTER} 2>&1 \
  | tee "$SESSION/e2e.log"
status=${PIPESTATUS[0]}
passed=$(grep -c '^\[       OK \]' "$SESSION/e2e.log" || true)
failed=$(grep -c '^\[  FAILED  \] .*(' "$SESSION/e2e.log" || true)
echo "end-to-end: $passed passed, $failed failed"
exit "$status"
