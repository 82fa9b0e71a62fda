#!/usr/bin/env bash
# Builds the portable core with its unit tests, the shipped 32-bit exe with the
# end-to-end driver and the clock-shifting library, and with TAVIRO_WIDTH=64 a
# 64-bit build of the same sources (scripts/lib/test-target.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/test-target.sh
jobs=${JOBS:-2}

configure() {  # dir [toolchain]
  local dir=$1; shift
  [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

configure build/native
cmake --build build/native -j"$jobs"
configure build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build/win32 -j"$jobs"
if [ "$TEST_WIDTH" = 64 ]; then
  configure build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
  cmake --build build/win64 -j"$jobs"
fi
build_faketime
