#!/usr/bin/env bash
# Runs a command of this checkout inside the Debian 13 root (Wine 10):
# scripts/lib/trixie-enter.sh scripts/e2e.sh 'Filter*'. The mounts it needs
# are made in a mount namespace of this run alone, so they vanish with it
# however it ends and never touch the mounts of another run.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd)
root=$("$checkout/scripts/lib/trixie-root.sh")

if [ -z "${TAVIRO_TRIXIE_MOUNTED:-}" ]; then
  [ "$(id -u)" = 0 ] || { echo "trixie-enter: the Wine 10 root needs root (sudo) to enter" >&2; exit 1; }
  TAVIRO_TRIXIE_MOUNTED=1 exec unshare --mount --propagation private "$0" "$@"
fi

# In the namespace now. /tmp is a fresh tmpfs, with the machine's X sockets
# shown through so displays in use are seen as such; the checkout (which may
# itself lie under /tmp) is bound at its own path so every path means the same
# inside and out.
mount --rbind /proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -p "$root$checkout"
mount --bind "$checkout" "$root$checkout"
unset TAVIRO_TRIXIE_MOUNTED
export TAVIRO_IN_TRIXIE=1
exec chroot "$root" /bin/bash -c 'cd "$1" && shift && exec "$@"' _ "$checkout" "$@"
