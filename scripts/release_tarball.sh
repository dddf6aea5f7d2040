#!/usr/bin/env bash
# Makes the upstream tarball zorbatrix-<version>.tar.gz of a commit (default
# HEAD), the version read from that commit's CMakeLists.txt, in a folder
# (default the current one), and prints its path. The same commit gives the
# same bytes every time: git archive stamps every file with the commit's time,
# and gzip -n leaves out the name and time it would add. debian/ stays out:
# it is the Debian package's, built from this tarball.
# Usage: scripts/release_tarball.sh [commit] [folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="$(git -C "$here" rev-parse --verify "${1:-HEAD}^{commit}")"
out="$(realpath -m "${2:-.}")"
version="$(git -C "$here" show "$commit:CMakeLists.txt" |
  sed -n 's/^project(zorbatrix VERSION \([0-9.]*\).*/\1/p')"
[ -n "$version" ] || { echo "release_tarball.sh: no version in $commit's CMakeLists.txt" >&2; exit 1; }
mkdir -p "$out"
tarball="$out/zorbatrix-$version.tar.gz"
git -C "$here" archive --format=tar --prefix="zorbatrix-$version/" "$commit" -- . ':(exclude)debian' |
  gzip -9n >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
