#!/usr/bin/env bash
# Installs what is missing, builds, and starts the board under Wine in
# out/board/ (its Text.ini lives there). Without a display it starts Xvfb,
# saves a screenshot, prints its path and ends the board.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
headless=""; [ -z "${DISPLAY:-}" ] && headless=1
source scripts/lib/wine-session.sh
begin_session

exe=$(realpath "$TEST_BUILD/Taviro.exe")
mkdir -p out/board
cd out/board
if [ -z "$headless" ]; then
  "$WINE" "$exe"
  exit 0
fi
# No network here: a loopback stand-in for the daily-sentence service gives
# the screenshot a motto instead of the failure message.
python3 "$ROOT/scripts/lib/sample_motto_server.py" 18765 &
server=$!
sleep 0.5
TAVIRO_MOTTO_URL=http://127.0.0.1:18765/dsapi/ "$WINE" "$exe" &
board=$!
# A desktop colour, so the board's see-through parts show as such.
command -v xsetroot >/dev/null && xsetroot -solid '#3a6ea5' || true
sleep "${TAVIRO_SHOT_DELAY:-6}"
shot="$ROOT/out/board.png"
import -window root "$shot"
echo "Screenshot of the board: $shot"
kill "$board" "$server" 2>/dev/null || true
