#!/usr/bin/env bash
# Installs what is missing, checks that includes run one way, builds, and runs
# every test: the unit tests of the portable core natively, then the
# end-to-end tests, which drive the real exe under Wine with their own Xvfb,
# prefix and loopback servers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== layers"
scripts/check-layers.sh

scripts/build.sh

echo "== unit tests"
(cd build/native && ctest --output-on-failure -j2)

echo "== shipped exe"
kind=$(file -b build/win32/Taviro.exe)
echo "build/win32/Taviro.exe: $kind"
case "$kind" in "PE32 executable (GUI) Intel 80386"*) ;; *) echo "not a 32-bit GUI exe" >&2; exit 1 ;; esac

echo "== end-to-end tests"
scripts/e2e.sh
