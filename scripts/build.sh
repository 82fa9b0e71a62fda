#!/usr/bin/env bash
# Builds the portable core with its unit tests, the shipped 32-bit exe with the
# end-to-end driver and the clock-shifting library, and with TAVIRO_WIDTH=64 a
# 64-bit build of the same sources (scripts/lib/test-target.sh).
# `scripts/build.sh board` builds only the exe that runs the board.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/test-target.sh
jobs=${JOBS:-2}

configure() {  # dir [toolchain]
  local dir=$1; shift
  [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

targets=()
[ "${1:-}" = board ] && targets=(--target Taviro)

# Each part's seconds, printed last for the test command's summary.
times=()
began=$SECONDS
timed() {  # name
  times+=("$1 $((SECONDS - began)) s")
  began=$SECONDS
}

if [ "${1:-}" != board ]; then
  # The unit tests need no full optimisation, and build much faster without.
  configure build/native -DCMAKE_CXX_FLAGS_RELEASE=-O1
  cmake --build build/native -j"$jobs"
  timed native
fi
configure build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build/win32 -j"$jobs" "${targets[@]}"
timed win32
if [ "$TEST_WIDTH" = 64 ]; then
  configure build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
  cmake --build build/win64 -j"$jobs" "${targets[@]}"
  timed win64
fi
if [ "${1:-}" != board ]; then
  build_faketime
  timed "clock library"
fi
echo "build times: $(IFS=,; echo "${times[*]}" | sed 's/,/, /g')"
