#!/usr/bin/env bash
# Builds the 64-bit test build and runs the end-to-end tests alone, optionally
# filtered: scripts/e2e.sh 'Settings*'. TAVIRO_BUILD picks the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TAVIRO_BUILD:-build/win64}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake >/dev/null
cmake --build "$build" -j"${JOBS:-2}"
[ -f build/native/tests/faketime/libtaviro_faketime.so ] || {
  [ -f build/native/CMakeCache.txt ] || cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/native --target faketime; }
export TAVIRO_PRIVATE_DISPLAY=1
source scripts/lib/wine-session.sh
begin_session
driver_environment "$build"
# Every Wine process of the run gets the clock-shifting library; a board
# started after the driver wrote an offset into this file sees a chosen moment.
export LD_PRELOAD=$(realpath build/native/tests/faketime/libtaviro_faketime.so)
export FAKETIME_OFFSET_FILE="$SESSION/clock-offset"
echo 0 > "$FAKETIME_OFFSET_FILE"
status=0
"$WINE" "$build/taviro_e2e.exe" ${1:+--gtest_filter=$1} >"$SESSION/e2e.log" 2>&1 || status=$?
cat "$SESSION/e2e.log"
passed=$(grep -c '^\[       OK \]' "$SESSION/e2e.log" || true)
failed=$(grep -c '^\[  FAILED  \] .*(' "$SESSION/e2e.log" || true)
echo "end-to-end: $passed passed, $failed failed"
exit "$status"
