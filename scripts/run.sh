#!/usr/bin/env bash
# Installs what is missing, builds, and starts the board under Wine in
# out/board/ (its Text.ini lives there). Without a display it starts Xvfb,
# saves a screenshot, prints its path and ends the board. TAVIRO_WINE=10 runs
# it under Wine 10 in the Debian 13 root instead of this machine's Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/platform.sh
builder=""
if [ -z "${TAVIRO_IN_TRIXIE:-}" ]; then
  if [ "${TAVIRO_WINE:-}" = 10 ]; then
    scripts/setup.sh
    scripts/build.sh board
  else
    scripts/setup.sh board
    # The build and Wine's first start of a prefix (a good part of a minute
    # under emulation) go side by side.
    scripts/build.sh board &
    builder=$!
  fi
fi
if enter_platform; then exec scripts/lib/trixie-enter.sh scripts/run.sh "$@"; fi
headless=""; [ -z "${DISPLAY:-}" ] && headless=1
source scripts/lib/wine-session.sh
begin_session
if [ -n "$builder" ] && ! wait "$builder"; then
  echo "run: the build failed" >&2
  exit 1
fi

exe=$(realpath "$TEST_BUILD/Taviro.exe")
mkdir -p out/board
cd out/board
if [ -z "$headless" ]; then
  "$WINE" "$exe"
  exit 0
fi
# No network here: a loopback stand-in for the daily-sentence service gives
# the screenshot a motto instead of the failure message.
board=""
start_motto_server
trap 'kill $MOTTO_SERVER $board 2>/dev/null || true; end_session' EXIT
log="$ROOT/out/board.log"
http_proxy="$MOTTO_PROXY" "$WINE" "$exe" >"$log" 2>&1 &
board=$!
# A desktop colour, so the board's see-through parts show as such.
command -v xsetroot >/dev/null && xsetroot -solid '#3a6ea5' || true

# The board's own window: the largest shown window of its exe (a message box
# of the board is smaller). Wine's crash dialog belongs to another program.
board_window() {
  local id geometry best="" area=0
  for id in $(xdotool search --onlyvisible --class '^taviro\.exe$' 2>/dev/null); do
    geometry=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')
    local w=${geometry%x*} h=${geometry#*x}
    [ $((w * h)) -gt "$area" ] && { area=$((w * h)); best=$id; }
  done
  [ "$area" -ge $((400 * 200)) ] && echo "$best"
}

# 0 once the board shows and has ticked once (so it is painted whole), 2
# when it has ended, 1 meanwhile.
window=""
previous=""
shot="$ROOT/out/board.png"
board_ticked() {
  kill -0 "$board" 2>/dev/null || return 2
  [ -n "$window" ] || window=$(board_window || true)
  [ -n "$window" ] || return 1
  import -window root "$shot"
  local current
  current=$(xwd -id "$window" -silent 2>/dev/null | md5sum)
  [ -n "$previous" ] && [ "$current" != "$previous" ] && return 0
  previous=$current
  return 1
}
wait_until 30 board_ticked && waited=0 || waited=$?
if [ "$waited" = 2 ]; then
  wait "$board" && status=0 || status=$?
  echo "run: the board ended (exit status $status) without showing; its output is in $log" >&2
  exit 1
elif [ -z "$window" ]; then
  echo "run: no board showed within 30 s; its output is in $log" >&2
  exit 1
fi
import -window root "$shot"
echo "Screenshot of the board: $shot"
