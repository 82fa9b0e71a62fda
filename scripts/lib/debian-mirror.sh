#!/usr/bin/env bash
# Prints the Debian mirror this machine's apt sources already name, so every
# download goes where the machine's own packages come from.
set -euo pipefail
lists=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
        2>/dev/null || true)
mirror=$(grep -oE 'https?://[^ ]+/debian/?( |$)' <<<"$lists" | head -n1 | tr -d ' ' || true)
echo "${mirror:-http://deb.debian.org/debian}"
