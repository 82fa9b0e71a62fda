#!/usr/bin/env bash
# Prints how this machine runs 32-bit x86 programs: "native", "emulated"
# (qemu registered with binfmt_misc, which the kernel asks before running an
# ELF program itself), or "none".
set -u
# Inside the Debian 13 root, which has no assembler, the kernel is the same
# one the machine probed before entering it.
if [ -n "${TAVIRO_ROUTE_32BIT:-}" ]; then
  echo "$TAVIRO_ROUTE_32BIT"
  exit 0
fi
here=$(dirname "${BASH_SOURCE[0]}")
if ! "$here/runs-32bit.sh"; then
  echo none
  exit 0
fi
for entry in /proc/sys/fs/binfmt_misc/*; do
  [ -f "$entry" ] || continue
  if grep -qx enabled "$entry" 2>/dev/null && grep -q '^interpreter .*i386' "$entry" 2>/dev/null; then
    echo emulated
    exit 0
  fi
done
echo native
