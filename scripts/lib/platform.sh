# Sourced by the run and test scripts: which Wine runs the board. The
# machine's own by default; TAVIRO_WINE=10 chooses Wine 10 in the Debian 13
# root, which is nearer to Windows 10 in how it scales for the display.

# The system this shell runs on, e.g. "Debian GNU/Linux 13 (trixie)".
platform_name() {
  (. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-unknown system}") || echo "unknown system"
}

# True when the caller should run itself again inside the Debian 13 root;
# fails, saying so, for a Wine it does not know.
enter_platform() {
  case "${TAVIRO_WINE:-}" in
  "" | 8) return 1 ;;
  10) [ -z "${TAVIRO_IN_TRIXIE:-}" ] ;;
  *) echo "TAVIRO_WINE=$TAVIRO_WINE: only 8 (this machine's) and 10 (Debian 13 root) exist" >&2; exit 1 ;;
  esac
}
