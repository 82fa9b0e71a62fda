#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only what is missing,
# then makes (once) the Debian 13 root where the tests also run under Wine 10;
# `scripts/setup.sh host` leaves that second platform out, and
# `scripts/setup.sh board` installs only what building and running the board
# needs. Idempotent and quick when everything is there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/as-root.sh

# The board ships as a 32-bit exe (mingw i686), and the tests run that exe
# under 32-bit Wine. Where the kernel refuses 32-bit code, qemu's user
# emulation runs it (scripts/lib/emulate-32bit.sh); TAVIRO_WIDTH=64 chooses a
# 64-bit build under 64-bit Wine instead, for a developer's quicker runs.
# wine64 brings the 64-bit Wine server, which runs natively even where the
# 32-bit programs are emulated.
PACKAGES=(cmake g++ python3 binutils g++-mingw-w64-i686
          wine wine64 wine32:i386 libasound2-plugins:i386
          xvfb xdotool imagemagick x11-apps x11-xserver-utils
          fonts-wqy-zenhei fonts-liberation locales libasound2-plugins)
# The tests also need the unit-test library, the 32-bit clock library's
# compiler, the 64-bit build, the root's maker and the package tools.
[ "${1:-}" = board ] || PACKAGES+=(googletest gcc-multilib g++-mingw-w64-x86-64 debootstrap file zip)
emulate=""
if [ "${TAVIRO_WIDTH:-}" != 64 ] && ! scripts/lib/runs-32bit.sh; then
  emulate=1
fi

installed() {  # package[:arch]
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for package in "${PACKAGES[@]}"; do
  installed "$package" || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  case " ${missing[*]}" in
    *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386 ;;
  esac
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# qemu 8 or later, which only bookworm-backports has on Debian 12.
backports_qemu() {
  local version
  version=$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null) || return 1
  installed qemu-user && dpkg --compare-versions "$version" ge 1:8
}

# The suite on the mirror this machine already uses.
add_backports() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
    2>/dev/null | grep -q 'bookworm-backports' && return
  printf 'Types: deb\nURIs: %s\nSuites: bookworm-backports\nComponents: main\nSigned-By: %s\n' \
    "$(scripts/lib/debian-mirror.sh)" /usr/share/keyrings/debian-archive-keyring.gpg |
    as_root tee /etc/apt/sources.list.d/bookworm-backports.sources >/dev/null
}

if [ -n "$emulate" ]; then
  if ! backports_qemu; then
    echo "setup: this kernel refuses 32-bit code; installing qemu-user from bookworm-backports"
    add_backports
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      -t bookworm-backports qemu-user >/dev/null
  fi
  scripts/lib/emulate-32bit.sh
  if ! scripts/lib/runs-32bit.sh; then
    echo "setup: 32-bit programs still do not run; TAVIRO_WIDTH=64 runs the 64-bit build instead" >&2
    exit 1
  fi
fi

# The second platform, Wine 10 in a Debian 13 root (about 7 minutes, once).
if [ -z "${1:-}" ]; then
  as_root scripts/lib/trixie-root.sh >/dev/null
fi
