#!/usr/bin/env bash
# Builds the portable core with its unit tests, the shipped 32-bit exe and the
# 64-bit test build with the end-to-end driver.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-2}

configure() {  # dir [toolchain]
  local dir=$1; shift
  [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

configure build/native
cmake --build build/native -j"$jobs"
configure build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build/win32 -j"$jobs" --target Taviro
configure build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
cmake --build build/win64 -j"$jobs"
