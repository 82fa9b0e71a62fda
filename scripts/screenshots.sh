#!/usr/bin/env bash
# Makes the pictures of the user guide in docs/: the board in its three
# display modes on a plain desktop colour (so the see-through parts show), the
# settings dialog, the sound dialog and the About box, and the board at 200 %
# beside the one at 100 % (scale-200.png). The board runs under
# Wine on a private display, at a fixed moment (the clock-shifting library),
# with a fixed Text.ini and a loopback stand-in for the daily-sentence
# service. The board is frozen once its digits show that moment and captured
# from the X side; the dialogs, and the one frame of the scrolling credits
# chosen, are captured by scripts/lib/screenshot_driver.cpp. A second run
# gives the same pictures.
#
#   scripts/screenshots.sh           writes docs/*.png
#   scripts/screenshots.sh --check   makes them afresh and compares them, pixel
#                                    by pixel, with those in docs/
set -euo pipefail
cd "$(dirname "$0")/.."
check=""
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: scripts/screenshots.sh [--check]" >&2; exit 2 ;;
esac
scripts/setup.sh
scripts/build.sh >/dev/null
export TAVIRO_PRIVATE_DISPLAY=1
source scripts/lib/wine-session.sh
begin_session

PICTURES="$SESSION/pictures"
mkdir -p "$PICTURES"
exe=$(realpath "$TEST_BUILD/Taviro.exe")

# The driver that finds the board's windows and captures them, as wide as
# the Wine that runs it.
driver="$ROOT/build/screenshots$TEST_WIDTH/screenshot_driver.exe"
# It reads pixels with the end-to-end tests' own code.
driver_sources=("$ROOT/scripts/lib/screenshot_driver.cpp" "$ROOT/tests/e2e/screen_pixels.cpp"
                "$ROOT/ui/gdi_pixels.cpp")
stale=""
for source in "${driver_sources[@]}" "$ROOT/tests/e2e/screen_pixels.h" "$ROOT/ui/gdi_pixels.h" "$ROOT/res/resource.h" \
  "$ROOT/core/digit_cells.h"; do
  [ "$driver" -nt "$source" ] || stale=1
done
if [ -n "$stale" ]; then
  mkdir -p "$(dirname "$driver")"
  compiler=x86_64-w64-mingw32-g++; [ "$TEST_WIDTH" = 32 ] && compiler=i686-w64-mingw32-g++
  "$compiler" -std=c++17 -O2 -Wall -static -I"$ROOT" -I"$ROOT/res" "${driver_sources[@]}" -o "$driver" -lgdi32
fi
drive() { "$WINE" "$driver" "$@"; }

# The moment every picture shows: a Wednesday afternoon, 130 days, 18 hours,
# 35 minutes and 30 seconds before the exam of the Text.ini below.
MOMENT="2027-02-10 14:24:30 +0800"
DIGITS=(130 18 35 30)
# The yellow strips made for 100 and 200 % (the board uses the latter at 192
# dpi), by their ids in the table of pictures.
strip_id() { python3 -B "$ROOT/res/tools/picture_table.py" "$@"; }
YELLOW_STRIP=$(strip_id yellow 96)
YELLOW_STRIP_200=$(strip_id yellow 192)
STRIP=$YELLOW_STRIP
# The board starts this many seconds before that moment; the driver waits for
# the digits to reach it.
LEAD=8

# The board gets the clock-shifting library; it reads the offset once, when
# it first asks for the time.
faketime=$(realpath "$TEST_FAKETIME")
offset_file="$SESSION/clock-offset"

board=""
start_motto_server
cleanup() {
  kill "$MOTTO_SERVER" 2>/dev/null || true
  [ -n "$board" ] && kill "$board" 2>/dev/null || true
  end_session
}
trap cleanup EXIT

settings_for_mode() {  # mode; GBK with CRLF, as Windows keeps it
  iconv -f UTF-8 -t GBK <<INI | sed 's/$/\r/'
[屏幕计时器]
标题=中考
标题字体=黑体
主标题色=255,255,255
年=2027
月=6
日=21
时=9
分=0
秒=0
显示区字体=黑体
显示区色=255,0,0
显示牌=黄色
自动=1
启动=0
撰写=
勉励字头=勉我自强
勉励字体=宋体
勉励色=0,255,255
签名=初三（2）班
模式=$1
播放=1
定时=工作日[周一至周五]
声时=7
声分=50
声秒=0
声音文件=D:\\学校\\铃声\\上课铃.mp3
INI
}

start_board() {  # mode
  local folder="$SESSION/board-$1"
  mkdir -p "$folder"
  settings_for_mode "$1" > "$folder/Text.ini"
  echo $(( $(date -d "$MOMENT" +%s) - LEAD - $(date +%s) )) > "$offset_file"
  # exec: the Wine process is this very process, so it can be frozen by its id.
  (cd "$folder" && http_proxy="$MOTTO_PROXY" LD_PRELOAD="$faketime" \
     FAKETIME_OFFSET_FILE="$offset_file" exec "$WINE" "$exe" >/dev/null 2>&1) &
  board=$!
}

has_ended() {  # pid
  ! kill -0 "$1" 2>/dev/null
}

stop_board() {
  drive close
  wait_until 10 has_ended "$board" || true
  board=""
}

# The board from the X side, where its see-through parts show the desktop.
# It is frozen meanwhile, and the digits are checked again once frozen, so the
# picture holds exactly the moment waited for.
capture_board() {  # geometry picture [digits...]
  local geometry=$1 picture=$2 status=0
  shift 2
  kill -STOP "$board"
  if [ $# -gt 0 ]; then drive shows "$@" || status=$?; fi
  if [ "$status" = 0 ]; then
    # The classic Windows desktop blue. Set only now: Xvfb resets the root to
    # black whenever its last client goes, and the board is a client.
    xsetroot -solid '#3a6ea5'
    # Wine's stand-in for a taskbar tray sits in the top left corner, where
    # the 200 % board's margin reaches.
    for tray in $(xdotool search --name '^Wine System Tray$' 2>/dev/null); do
      xdotool windowunmap --sync "$tray" 2>/dev/null || true
    done
    import -window root "$SESSION/screen.ppm"
    convert "$SESSION/screen.ppm" -crop "$geometry" +repage "$PICTURES/$picture.ppm"
  fi
  kill -CONT "$board"
  return "$status"
}

# Starts the board in a mode and takes its picture; a board that missed the
# moment (a busy machine) is started again.
shoot_board() {  # mode picture [digits...]
  local mode=$1 picture=$2 status geometry
  shift 2
  local wanted=()
  [ $# -gt 0 ] && wanted=("$(winpath "$exe")" "$STRIP" "$@")
  for attempt in 1 2 3; do
    start_board "$mode"
    status=0
    geometry=$(drive board "${wanted[@]}" | tr -d '\r') || status=$?
    [ "$status" = 0 ] && { capture_board "$geometry" "$picture" "${wanted[@]}" || status=$?; }
    [ "$status" = 0 ] && return 0
    stop_board
    [ "$status" = 2 ] || return 1
    echo "screenshots: the board missed its moment (attempt $attempt), starting it again" >&2
  done
  return 1
}

shoot_board 1 mode-full "${DIGITS[@]}"
drive settings "$(winpath "$PICTURES")\\settings.ppm"
drive sound "$(winpath "$PICTURES")\\sound.ppm"
drive about "$(winpath "$PICTURES")\\about.ppm"
stop_board
shoot_board 2 mode-compact "${DIGITS[@]}"
stop_board
shoot_board 3 mode-motto
stop_board

# The board at 200 %: a board reads the system DPI (LogPixels) when it starts.
# Set back afterwards, so the rest of the session runs at 100 %.
set_dpi() { "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
set_dpi 192
STRIP=$YELLOW_STRIP_200
shoot_board 1 board-200 "${DIGITS[@]}"
stop_board
set_dpi 96
STRIP=$YELLOW_STRIP
# Side by side on the desktop colour, tops level.
convert "$PICTURES/mode-full.ppm" "$PICTURES/board-200.ppm" -background '#3a6ea5' -gravity north \
  +append "$PICTURES/scale-200.ppm"
rm "$PICTURES/board-200.ppm"

# PNG without the time stamps ImageMagick would add, so equal pictures are
# equal files.
for ppm in "$PICTURES"/*.ppm; do
  convert "$ppm" -strip -define png:exclude-chunk=date,time "${ppm%.ppm}.png"
done

if [ -z "$check" ]; then
  cp "$PICTURES"/*.png docs/
  echo "screenshots: wrote $(cd "$PICTURES" && ls *.png | sed 's|^|docs/|' | tr '\n' ' ')"
  exit 0
fi
differ=0
for png in "$PICTURES"/*.png; do
  name=$(basename "$png")
  if [ ! -f "docs/$name" ]; then
    echo "screenshots: docs/$name is missing"; differ=1; continue
  fi
  pixels=$(compare -metric AE "$png" "docs/$name" null: 2>&1 || true)
  if [ "$pixels" = 0 ]; then
    echo "screenshots: docs/$name is current"
  else
    echo "screenshots: docs/$name differs ($pixels pixels)"; differ=1
  fi
done
exit "$differ"
