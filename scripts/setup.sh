#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only what is missing.
# Idempotent and quick when everything is there.
set -euo pipefail

# The board ships as a 32-bit exe (mingw i686); the tests run a 64-bit build
# of the same sources under 64-bit Wine, because the kernels of our build
# machines cannot execute 32-bit code.
PACKAGES=(cmake g++ googletest python3
          g++-mingw-w64-i686 g++-mingw-w64-x86-64
          wine wine64 xvfb xdotool imagemagick x11-apps x11-xserver-utils
          fonts-wqy-zenhei locales libasound2-plugins)

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
