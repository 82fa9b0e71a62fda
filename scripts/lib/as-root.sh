# Sourced by the scripts that install or mount: as_root COMMAND... runs
# COMMAND as root, directly when this shell is root and else through sudo.
as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}
