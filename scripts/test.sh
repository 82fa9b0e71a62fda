#!/usr/bin/env bash
# Installs what is missing, checks that includes run one way, builds, and runs
# every test: the unit tests of the portable core natively, then the
# end-to-end tests, which drive the real exe under Wine with their own Xvfb,
# prefix and loopback servers: first under this machine's Wine 8, then under
# Wine 10 in the Debian 13 root. A failure in either part fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage's seconds, printed with the summary at the end.
stages=()
stage_began=$SECONDS
stage() {  # what was done
  stages+=("$1: $((SECONDS - stage_began)) s")
  stage_began=$SECONDS
}
print_stages() {
  echo "stage times:"
  printf '  %s\n' "${stages[@]}"
  echo "  all: $SECONDS s"
}
scripts/setup.sh host
stage packages
# The Debian 13 root is made (the first time, several minutes of downloads)
# while this machine builds and runs its own part.
root_log=$(mktemp /tmp/taviro-root.XXXXXX)
source scripts/lib/as-root.sh
as_root scripts/lib/trixie-root.sh >"$root_log" 2>&1 &
root_maker=$!
trap 'kill $root_maker 2>/dev/null || true; rm -f "$root_log"; print_stages' EXIT

echo "== layers"
scripts/check-layers.sh

build_log=$(mktemp /tmp/taviro-build.XXXXXX)
scripts/build.sh | tee "$build_log"
stage "build ($(sed -n 's/^build times: //p' "$build_log"))"
rm -f "$build_log"

echo "== unit tests"
(cd build/native && ctest --output-on-failure -j2)
stage "unit tests"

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

# One platform's end-to-end run; its last line (the counts) is kept for the
# summary, with the platform's name in front.
summaries=()
status=0
run_part() {  # name, then environment settings for e2e.sh
  local name=$1 out part_status=0
  shift
  out=$(mktemp /tmp/taviro-part.XXXXXX)
  echo "== end-to-end tests, $name"
  env "$@" scripts/e2e.sh 2>&1 | tee "$out" || part_status=$?
  stage "$name"
  summaries+=("$name $(grep '^end-to-end: [0-9]* passed' "$out" | tail -n1 |
    sed 's/^end-to-end: //' || true)")
  while read -r line; do summaries+=("  $line"); done < <(grep '^end-to-end: recovered from' "$out" | tr -d '\r' || true)
  [ "$part_status" = 0 ] || status=$part_status
  rm -f "$out"
}

first=${TAVIRO_DISPLAY_FIRST:-90}
run_part "Wine 8 (this machine):" TAVIRO_DISPLAY_FIRST="$first"
root_made=0
wait "$root_maker" || root_made=$?
root_time=$(sed -n 's/^trixie-root: built in \([0-9]*\) s$/\1/p' "$root_log")
stages+=("Debian 13 root: ${root_time:+made in $root_time s, beside the build and Wine 8}${root_time:-already made}")
stage "waiting for the root"
if [ "$root_made" = 0 ]; then
  run_part "Wine 10 (Debian 13 root):" TAVIRO_WINE=10 TAVIRO_DISPLAY_FIRST=$((first + 50))
else
  cat "$root_log" >&2
  summaries+=("Wine 10 (Debian 13 root): not run, its root could not be made")
  status=1
fi

echo "== summary"
printf '%s\n' "${summaries[@]}"
exit "$status"
