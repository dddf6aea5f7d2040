#!/usr/bin/env bash
# Builds the Debian packages of the last commit twice, each in a clean
# build-daemon chroot (scripts/chroot_build.sh) and in folders of different
# names and depths, and compares every .deb: the same hashes mean the build
# is reproducible. The tests are left out (nocheck): they never touch what is
# packaged, and chroot_build.sh runs them. On a mismatch diffoscope shows
# where they differ. Two full builds: not run by CI.
# Usage: scripts/reproducible.sh [release] [scratch folder, kept when given]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
release="${1:-trixie}"
if [ $# -gt 1 ]; then
  work="$(realpath -m "$2")"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

echo "commit $(git -C "$here" rev-parse HEAD)"
builds=(first second)
folders=(/build/first/zorbatrix /build/second/elsewhere/zbx)
for i in 0 1; do
  ZORBATRIX_CHECKS="" ZORBATRIX_DEB_BUILD_OPTIONS=nocheck ZORBATRIX_BUILD_FOLDER="${folders[$i]}" \
    bash "$here/scripts/chroot_build.sh" "$release" "$work/${builds[$i]}" >"$work/${builds[$i]}.log" 2>&1 ||
    { tail -n 30 "$work/${builds[$i]}.log"; exit 1; }
done

sums() { (cd "$work/$1" && sha256sum zorbatrix*.deb); }
sums first
if [ "$(sums first)" = "$(sums second)" ]; then
  echo "reproducible: every package is identical, built in ${folders[0]} and ${folders[1]}"
else
  echo "NOT reproducible: the packages differ" >&2
  sums second >&2
  for deb in "$work"/first/zorbatrix*.deb; do
    diffoscope "$deb" "$work/second/$(basename "$deb")" || true
  done
  exit 1
fi
