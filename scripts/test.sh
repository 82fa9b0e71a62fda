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
scripts/e2e.sh
