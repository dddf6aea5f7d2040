#!/usr/bin/env bash
# Makes the Debian source package of a commit (default HEAD) in a folder
# (default build-deb/): the upstream tarball (scripts/release_tarball.sh) as
# zorbatrix_<version>.orig.tar.gz, the commit's debian/ beside it, and
# dpkg-source's .dsc and .debian.tar.xz. Prints the .dsc's path.
# Usage: scripts/source_package.sh [commit] [folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="$(git -C "$here" rev-parse --verify "${1:-HEAD}^{commit}")"
out="$(realpath -m "${2:-$here/build-deb}")"
mkdir -p "$out"

tarball="$(bash "$here/scripts/release_tarball.sh" "$commit" "$out")"
version="$(basename "$tarball" .tar.gz)"
version="${version#zorbatrix-}"
cp "$tarball" "$out/zorbatrix_$version.orig.tar.gz"
rm -f "$tarball"

tree="$out/zorbatrix-$version"
rm -rf "$tree"
tar -C "$out" -xzf "$out/zorbatrix_$version.orig.tar.gz"
git -C "$here" archive --format=tar "$commit" debian | tar -C "$tree" -x
# dpkg-source takes the time stamps of debian/ from the commit too.
(cd "$out" && dpkg-source --build "zorbatrix-$version" >/dev/null)
rm -rf "$tree"
debian_version="$(git -C "$here" show "$commit:debian/changelog" | sed -n '1s/.*(\(.*\)).*/\1/p')"
echo "$out/zorbatrix_${debian_version#*:}.dsc"
