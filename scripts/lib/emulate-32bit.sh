#!/usr/bin/env bash
# Lets a kernel that refuses 32-bit x86 programs run them, 32-bit Wine among
# them, through qemu's user emulation registered with binfmt_misc. Needs root
# (or sudo) and qemu-user from bookworm-backports: Debian 12's own qemu 7.2
# ignores MAP_FIXED_NOREPLACE, and every 32-bit Wine process then dies at start.
# The registration lasts until the machine restarts.
set -euo pipefail
conf=/usr/share/qemu/binfmt.d/qemu-i386.conf
binfmt=/proc/sys/fs/binfmt_misc
source "$(dirname "$0")/as-root.sh"

[ -f "$conf" ] || { echo "emulate-32bit: $conf is missing (qemu-user from bookworm-backports)" >&2; exit 1; }
[ -e "$binfmt/register" ] || as_root mount -t binfmt_misc binfmt_misc "$binfmt"
if [ -e "$binfmt/qemu-i386" ]; then
  # An older registration may name another interpreter; this one is known to work.
  echo -1 | as_root tee "$binfmt/qemu-i386" >/dev/null
fi
grep -v '^#' "$conf" | as_root tee "$binfmt/register" >/dev/null
echo "emulate-32bit: 32-bit programs now run through $(cut -d: -f7 "$conf")"
