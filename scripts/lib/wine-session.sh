# Sourced by the run, test and bench scripts: a private Wine prefix, a display
# and a wineserver for one run, and the cleanup that ends only what was
# started. The prefix is as wide as the exe under test (test-target.sh).

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$ROOT/scripts/lib/test-target.sh"
source "$ROOT/scripts/lib/wait.sh"
SESSION=$(mktemp -d /tmp/taviro-session.XXXXXX)
WINESERVER=/usr/lib/wine/wineserver
STARTED_XVFB=""
if [ "$TEST_WIDTH" = 32 ]; then
  WINE=/usr/lib/wine/wine
  export WINEARCH=win32
else
  WINE=/usr/lib/wine/wine64
  export WINEARCH=win64
fi

export WINEPREFIX="$SESSION/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export TZ=CST-8
export HOME="$SESSION/home"
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY

# Chinese arguments and registry names need a glibc zh_CN locale: the
# system's where it has one (the Debian 13 root does), else one of our own.
make_locale() {
  if locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
    export LC_ALL=zh_CN.UTF-8
    return
  fi
  local dir="$ROOT/build/locale"
  [ -d "$dir/zh_CN.UTF-8" ] || { mkdir -p "$dir"; localedef -i zh_CN -f UTF-8 "$dir/zh_CN.UTF-8" 2>/dev/null || true; }
  # This shell read LOCPATH only at its own start and cannot load the locale,
  # so its warning is silenced; the programs it starts get both.
  export LOCPATH="$dir"
  { export LC_ALL=zh_CN.UTF-8; } 2>/dev/null
}

# The screen is TAVIRO_SCREEN pixels (default 1280x800); a session started at
# a display scale gets a screen that goes with it (scripts/e2e.sh).
start_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${TAVIRO_PRIVATE_DISPLAY:-}" ]; then return; fi
  local n screen=${TAVIRO_SCREEN:-1280x800}
  for n in $(seq "${TAVIRO_DISPLAY_FIRST:-90}" $((${TAVIRO_DISPLAY_FIRST:-90} + 50))); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    STARTED_XVFB=$!
    export DISPLAY=":$n"
    # A server that ends at once lost the number to another run (one in
    # another mount namespace leaves no lock file here): try the next.
    wait_until 5 display_listens "$n" && return
    kill "$STARTED_XVFB" 2>/dev/null || true
    STARTED_XVFB=""
  done
  echo "wine-session: no display could be started" >&2
  return 1
}

# 0 once display :n listens, 2 when its server has ended, 1 meanwhile.
display_listens() {  # n
  kill -0 "$STARTED_XVFB" 2>/dev/null || return 2
  [ -e "/tmp/.X11-unix/X$1" ]
}

# A ready prefix is cached in build/, one for each Wine, and copied for every
# run; it is made again when the registry settings or that Wine change.
make_prefix() {
  local template="$ROOT/build/wine-template-$TEST_WIDTH${TAVIRO_IN_TRIXIE:+-wine10}"
  local stamp attempt
  stamp="$(sha1sum "$ROOT/scripts/lib/prefix_registry.py" | cut -c1-40) $("$WINE" --version)"
  if [ "$(cat "$template/.ready" 2>/dev/null)" != "$stamp" ]; then
    # Wine's first start of a prefix has hung for good under emulation (two
    # services.exe, wineboot waiting on them): bounded, its evidence shown,
    # and tried once more on a fresh folder.
    for attempt in 1 2; do
      rm -rf "$template"
      if init_template "$template"; then
        echo "$stamp" > "$template/.ready"
        break
      fi
      echo "wine-session: Wine hung making its prefix (try $attempt); its processes:" >&2
      prefix_evidence "$template" >&2
      end_prefix_processes "$template"
      [ "$attempt" = 2 ] && { echo "wine-session: no prefix could be made" >&2; return 1; }
    done
  fi
  cp -a "$template" "$WINEPREFIX"
  mkdir -p "$HOME"
  # A null sound device both ways, so playback and recording really run.
  cat > "$HOME/.asoundrc" <<'ASOUND'
pcm.!default { type plug slave.pcm "nulldev" }
pcm.nulldev { type null }
ctl.!default { type hw card 0 }
ASOUND
}

# The display scale (LogPixels) the session starts at, written into the
# copied prefix before its Wine server reads it: as on Windows, the display
# keeps the scale it started with (Wine 10 does; Wine 8 reads LogPixels anew).
set_prefix_dpi() {  # dpi
  python3 - "$WINEPREFIX/user.reg" "$1" <<'PY'
import re, sys
path, dpi = sys.argv[1], int(sys.argv[2])
text = open(path, encoding="latin-1").read()
text = re.sub(r'\n"LogPixels"=dword:[0-9a-f]+', "", text)
line = f'"LogPixels"=dword:{dpi:08x}'
section = re.search(r'^\[Control Panel\\\\Desktop\][^\n]*\n(#time=[^\n]*\n)?', text, re.M)
if section:
    text = text[:section.end()] + line + "\n" + text[section.end():]
else:
    text += f"\n[Control Panel\\\\Desktop]\n{line}\n"
open(path, "w", encoding="latin-1").write(text)
PY
}

# Wine's own services start with the first program and keep its output open;
# start them here with no output, so pipes of later programs close at exit.
start_wineserver() {
  "$WINESERVER" -p >/dev/null 2>&1 &
  timeout -s KILL 300 "$WINE" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

# Makes a prefix from nothing, within bounds: false when Wine did not finish.
init_template() {  # folder
  local bound=120
  case "$TEST_ROUTE" in emulated*) bound=360 ;; esac
  WINEPREFIX="$1" timeout -s KILL "$bound" "$WINE" wineboot -i >/dev/null 2>&1 || true
  WINEPREFIX="$1" timeout "$bound" "$WINESERVER" -w || return 1
  python3 "$ROOT/scripts/lib/prefix_registry.py" "$SESSION/setup.reg"
  WINEPREFIX="$1" timeout -s KILL "$bound" "$WINE" regedit /S "$SESSION/setup.reg" >/dev/null 2>&1 || return 1
  WINEPREFIX="$1" timeout "$bound" "$WINESERVER" -w
}

# Each Wine process of a prefix: parent, state, CPU, CPU time, kernel wait
# and command line.
prefix_evidence() {  # prefix
  local pid
  for pid in $(WINEPREFIX="$1" session_processes); do
    printf '%s %s    %s  %s\n' "$pid" "$(ps -o ppid=,stat=,pcpu=,time= -p "$pid" 2>/dev/null | xargs)" \
      "$(cat "/proc/$pid/wchan" 2>/dev/null || echo -)" \
      "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | cut -c1-160)"
  done
}

end_prefix_processes() {  # prefix
  local pids
  pids=$(WINEPREFIX="$1" session_processes)
  [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
}

# The processes of this session's Wine: the server and every program it
# runs (Wine's own or qemu's, where it emulates them), found by the prefix in
# their environment.
session_processes() {
  local entry exe
  for entry in /proc/[0-9]*; do
    exe=$(readlink "$entry/exe" 2>/dev/null) || continue
    case "$exe" in */wine* | */qemu*) ;; *) continue ;; esac
    { tr '\0' '\n' <"$entry/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null &&
      echo "${entry#/proc/}"
  done
  return 0
}

no_session_processes() { [ -z "$(session_processes)" ]; }

# Ends this session's Wine, however stuck (a stopped or spinning server
# answers nothing), and starts it again on a fresh copy of the prefix.
fresh_wine_session() {
  timeout -s KILL 15 "$WINESERVER" -k >/dev/null 2>&1 || true
  end_prefix_processes "$WINEPREFIX"
  wait_until 10 no_session_processes || echo "wine-session: some Wine processes would not end" >&2
  rm -rf "$WINEPREFIX"
  make_prefix
  [ -z "${TAVIRO_SESSION_DPI:-}" ] || set_prefix_dpi "$TAVIRO_SESSION_DPI"
  start_wineserver
}

end_session() {
  # Bounded: a server that spins (seen once under Wine 10) never answers.
  timeout -s KILL 15 "$WINESERVER" -k >/dev/null 2>&1 || true
  [ -n "$STARTED_XVFB" ] && kill "$STARTED_XVFB" 2>/dev/null
  rm -rf "$SESSION"
}

begin_session() {
  make_locale
  start_display
  make_prefix
  [ -z "${TAVIRO_SESSION_DPI:-}" ] || set_prefix_dpi "$TAVIRO_SESSION_DPI"
  start_wineserver
  trap end_session EXIT
}

# A loopback stand-in for the daily-sentence service on a free port, for
# pictures without a network: the board reaches it as its proxy, which Wine's
# WinINet takes from http_proxy. Sets MOTTO_PROXY, and MOTTO_SERVER to its
# process, once it accepts connections (waited for, bounded).
start_motto_server() {
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 "$ROOT/scripts/lib/sample_motto_server.py" "$port" &
  MOTTO_SERVER=$!
  MOTTO_PROXY="http://127.0.0.1:$port"
  wait_until 5 accepts_connections "$port" || true
}

accepts_connections() {  # port
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# A Windows path for a Unix one (drive Z: is the root).
winpath() { echo "Z:$(realpath "$1" | sed 's|/|\\|g')"; }

# What the end-to-end driver needs to find the board and its scratch folders.
driver_environment() {  # build dir
  mkdir -p "$SESSION/work"
  export TAVIRO_EXE=$(winpath "$1/Taviro.exe")
  export TAVIRO_E2E_WORK=$(winpath "$SESSION/work")
}
