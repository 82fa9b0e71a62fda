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
# The C runtime's plain time functions are 32-bit in this exe and fail from
# January 2038; only their 64-bit forms may be imported.
crt_imports=$(i686-w64-mingw32-objdump -p build/win32/Taviro.exe | awk '
  /DLL Name:/ { dll = tolower($3); next }
  NF == 0 { dll = "" }
  dll ~ /^(msvcrt|ucrtbase|api-ms-win-crt-)/ && NF == 3 { print $3 }')
time32=$(grep -xE '(time|mktime|localtime|gmtime|difftime|ctime)|_(time|mktime|localtime|gmtime|difftime|ctime)32' \
  <<<"$crt_imports" || true)
if [ -n "$time32" ]; then
  echo "the shipped exe imports 32-bit time functions:" $time32 >&2
  exit 1
fi
echo "time functions imported: $(grep -E 'time' <<<"$crt_imports" | tr '\n' ' ')"

echo "== end-to-end tests"
scripts/e2e.sh
