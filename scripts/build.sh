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

if [ "${1:-}" != board ]; then
  configure build/native
  cmake --build build/native -j"$jobs"
fi
configure build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build/win32 -j"$jobs" "${targets[@]}"
if [ "$TEST_WIDTH" = 64 ]; then
  configure build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
  cmake --build build/win64 -j"$jobs" "${targets[@]}"
fi
[ "${1:-}" = board ] || build_faketime
