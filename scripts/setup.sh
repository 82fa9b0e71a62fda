#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only what is missing.
# Idempotent and quick when everything is there.
set -euo pipefail
cd "$(dirname "$0")/.."

# The board ships as a 32-bit exe (mingw i686). Where the kernel runs 32-bit
# code the tests run that exe under 32-bit Wine; elsewhere they run a 64-bit
# build of the same sources under 64-bit Wine, so both toolchains and both
# Wines are wanted where they can work.
PACKAGES=(cmake g++ googletest python3 binutils file zip
          g++-mingw-w64-i686 g++-mingw-w64-x86-64
          wine wine64 xvfb xdotool imagemagick x11-apps x11-xserver-utils
          fonts-wqy-zenhei fonts-liberation locales libasound2-plugins)
if scripts/lib/runs-32bit.sh; then
  PACKAGES+=(wine32:i386 libasound2-plugins:i386 gcc-multilib)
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
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  case " ${missing[*]}" in
    *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386 ;;
  esac
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
