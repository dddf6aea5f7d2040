#!/usr/bin/env bash
# Builds the Debian packages twice (scripts/package.sh), from two clean
# clones of the last commit in two folders of different names and depths,
# and compares every .deb: the same hashes mean the build is reproducible.
# The tests are left out (nocheck): they never touch what is packaged. On a
# mismatch diffoscope shows where they differ. Two full builds: not run by CI.
# Usage: scripts/reproducible.sh [scratch folder, kept when given]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -gt 0 ]; then
  work="$(realpath -m "$1")"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

commit="$(git -C "$here" rev-parse HEAD)"
echo "commit $commit"
folders=("$work/first/zorbatrix" "$work/second/elsewhere/zbx")
for folder in "${folders[@]}"; do
  rm -rf "$folder"
  git clone --quiet --no-hardlinks "$here" "$folder"
  git -C "$folder" checkout --quiet "$commit"
  env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS=nocheck bash "$folder/scripts/package.sh" >/dev/null
done

sums() { (cd "$1/build-deb" && sha256sum zorbatrix*.deb); }
sums "${folders[0]}"
if [ "$(sums "${folders[0]}")" = "$(sums "${folders[1]}")" ]; then
  echo "reproducible: every package is identical in both folders"
else
  echo "NOT reproducible: the packages differ" >&2
  sums "${folders[1]}" >&2
  for deb in "${folders[0]}"/build-deb/zorbatrix*.deb; do
    diffoscope "$deb" "${folders[1]}/build-deb/$(basename "$deb")" || true
  done
  exit 1
fi
