#!/usr/bin/env bash
# Makes (once) the Debian 13 root that the second platform, Wine 10, runs in,
# and prints its path. The root lives outside the checkout so that every clone
# on the machine shares it; TAVIRO_TRIXIE_ROOT chooses another place.
#
# A root counts as whole only when its stamp, written as the very last step,
# names this recipe. Anything else found there is a half-made or outdated root
# and is removed and built again.
set -euo pipefail
cd "$(dirname "$0")/../.."

ROOT=${TAVIRO_TRIXIE_ROOT:-/var/cache/taviro/trixie}
STAMP=.taviro-root
# Raise RECIPE whenever PACKAGES or the steps below change.
RECIPE="taviro trixie root 1"
PACKAGES=(wine wine32:i386 wine64 libasound2-plugins:i386
          xvfb xdotool x11-utils x11-apps imagemagick
          fonts-wqy-zenhei fonts-liberation locales python3 procps)

whole() {
  [ -f "$ROOT/$STAMP" ] && [ "$(head -n1 "$ROOT/$STAMP")" = "$RECIPE" ]
}

# Refuses to delete through a mount point: a root must never take the
# checkout bound into it down with it.
remove_tree() {
  local dir=$1
  [ -e "$dir" ] || return 0
  if findmnt -rn -o TARGET | grep -q "^$dir\(/\|$\)"; then
    echo "trixie-root: $dir still has mounts; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

# Runs inside a private mount namespace: the mounts vanish with it, however
# the build ends.
build_in_namespace() {
  local part=$1 mirror=$2
  debootstrap --variant=minbase trixie "$part" "$mirror" >"$part.log" 2>&1 || {
    tail -n 20 "$part.log" >&2; return 1; }
  mount -t proc proc "$part/proc"
  mount --rbind /sys "$part/sys"
  mount --rbind /dev "$part/dev"
  mount -t tmpfs tmpfs "$part/tmp"
  chroot "$part" /bin/sh -ec "
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C
    dpkg --add-architecture i386
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends ${PACKAGES[*]} >/dev/null
    sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/; s/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
    locale-gen >/dev/null
    apt-get clean
  " >>"$part.log" 2>&1 || { tail -n 20 "$part.log" >&2; return 1; }
  {
    echo "$RECIPE"
    echo "packages: ${PACKAGES[*]}"
    chroot "$part" dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' wine wine32 2>/dev/null
    echo "mirror: $mirror"
    date -u +"built: %Y-%m-%dT%H:%M:%SZ"
  } >"$part/$STAMP.new"
  mv "$part/$STAMP.new" "$part/$STAMP"
}

build() {
  local part=$ROOT.part mirror started
  mirror=$(scripts/lib/debian-mirror.sh)
  command -v debootstrap >/dev/null || {
    echo "trixie-root: installing debootstrap" >&2
    apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
  }
  remove_tree "$ROOT"
  remove_tree "$part"
  mkdir -p "$part"
  started=$(date +%s)
  echo "trixie-root: building the Debian 13 root in $ROOT from $mirror (several minutes, once)" >&2
  export PACKAGES_LIST="${PACKAGES[*]}" RECIPE STAMP
  unshare --mount --propagation private bash -c \
    "PACKAGES=(\$PACKAGES_LIST); $(declare -f build_in_namespace); build_in_namespace \"\$1\" \"\$2\"" \
    _ "$part" "$mirror"
  mv "$part" "$ROOT"
  mv "$part.log" "$ROOT.log"
  echo "trixie-root: built in $(($(date +%s) - started)) s" >&2
}

if ! whole; then
  [ "$(id -u)" = 0 ] || { echo "trixie-root: making the root needs root (sudo)" >&2; exit 1; }
  mkdir -p "$(dirname "$ROOT")"
  exec 9>"$ROOT.lock"
  flock 9  # one builder at a time; the others wait and then find it whole
  whole || build
fi
echo "$ROOT"
