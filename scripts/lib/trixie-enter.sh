#!/usr/bin/env bash
# Runs a command of this checkout inside the Debian 13 root (Wine 10):
# scripts/lib/trixie-enter.sh scripts/e2e.sh 'Filter*'. The mounts it needs
# are made in a mount namespace of this run alone, so they vanish with it
# however it ends and never touch the mounts of another run; and it runs in
# a process namespace of its own, so that when it ends, killed or not, no
# Wine process of it lives on.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd)
root=$("$checkout/scripts/lib/trixie-root.sh")

if [ -z "${TAVIRO_TRIXIE_MOUNTED:-}" ]; then
  [ "$(id -u)" = 0 ] || { echo "trixie-enter: the Wine 10 root needs root (sudo) to enter" >&2; exit 1; }
  TAVIRO_TRIXIE_MOUNTED=1 exec unshare --mount --propagation private --pid --fork --kill-child \
    "$0" "$@"
fi

# In the namespace now. /tmp is a fresh tmpfs, with the machine's X sockets
# shown through so displays in use are seen as such; the checkout (which may
# itself lie under /tmp) is bound at its own path so every path means the same
# inside and out.
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -p "$root$checkout"
mount --bind "$checkout" "$root$checkout"
unset TAVIRO_TRIXIE_MOUNTED
export TAVIRO_IN_TRIXIE=1
TAVIRO_ROUTE_32BIT=$("$checkout/scripts/lib/route-32bit.sh")
export TAVIRO_ROUTE_32BIT
# Not exec'd: this shell stays the namespace's first process, which reaps
# the orphans Wine leaves, and its end ends every process in it.
chroot "$root" /bin/bash -c 'cd "$1" && shift && exec "$@"' _ "$checkout" "$@"
