#!/usr/bin/env bash
# Installs a built package into a clean chroot of a Debian release, as a new
# user's apt-get would, and prints how many packages it pulls in and how much
# disk they take. The bare chroot (debootstrap --variant=minbase) is made once
# and kept in the cache folder scripts/chroot_build.sh uses too (ZORBATRIX_CACHE,
# default /var/cache/zorbatrix, outside the repository); each run works on a
# fresh copy of it. Needs root.
# Usage: scripts/chroot_install.sh <zorbatrix_*.deb> [kept copy to work in]
# ZORBATRIX_RELEASE: the release to install into, the one the package was
# built on (default bookworm, Debian 12; trixie is Debian 13).
# ZORBATRIX_APT_OPTIONS=--no-install-recommends leaves out what the package only recommends.
set -euo pipefail
deb="$(realpath "$1")"
release="${ZORBATRIX_RELEASE:-bookworm}"
cache="${ZORBATRIX_CACHE:-/var/cache/zorbatrix}"
base="$cache/$release-base"
. "$(dirname "${BASH_SOURCE[0]}")/chroot_mounts.sh"

mkdir -p "$cache"
exec 8>"$cache/$release.lock"
flock 8
if [ ! -x "$base/usr/bin/apt-get" ]; then
  echo "Making the bare $release chroot in $base (once)"
  chroot_make_base "$release" "$base" "$cache/$release-debootstrap.log"
fi
exec 8>&-

if [ $# -gt 1 ]; then
  root="$(realpath -m "$2")"
  rm -rf "$root"
else
  root="$(mktemp -d)/root"
  trap 'umount "$root/proc" 2>/dev/null || true; rm -rf "$(dirname "$root")"' EXIT
fi
cp -a "$base" "$root"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
chroot "$root" apt-get -o DPkg::Lock::Timeout=600 update -qq

packages_before="$(chroot "$root" dpkg-query -f '${binary:Package}\n' -W | wc -l)"
kib_before="$(chroot "$root" dpkg-query -f '${Installed-Size}\n' -W | awk '{s += $1} END {print s}')"
DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q ${ZORBATRIX_APT_OPTIONS:-} "/tmp/$(basename "$deb")" >"$root/tmp/apt.log" 2>&1 ||
  { cat "$root/tmp/apt.log"; exit 1; }
grep -E 'newly installed|additional disk space' "$root/tmp/apt.log"
packages_after="$(chroot "$root" dpkg-query -f '${binary:Package}\n' -W | wc -l)"
kib_after="$(chroot "$root" dpkg-query -f '${Installed-Size}\n' -W | awk '{s += $1} END {print s}')"
echo "packages pulled in: $((packages_after - packages_before)) (the game's included)"
echo "installed size: $(((kib_after - kib_before) / 1024)) MiB (dpkg's Installed-Size sums)"
umount "$root/proc"
