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

exe=$(realpath build/win64/Taviro.exe)
mkdir -p out/board
cd out/board
if [ -z "$headless" ]; then
  "$WINE" "$exe"
  exit 0
fi
"$WINE" "$exe" &
board=$!
sleep "${TAVIRO_SHOT_DELAY:-6}"
shot="$ROOT/out/board.png"
import -window root "$shot"
echo "Screenshot of the board: $shot"
kill "$board" 2>/dev/null || true
