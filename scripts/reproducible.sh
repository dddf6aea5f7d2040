#!/usr/bin/env bash
# Builds the Debian package twice, from two clean clones of the last commit
# in two folders of different names and depths, and compares the packages:
# the same hash means the build is reproducible. On a mismatch diffoscope
# shows where they differ. Two full builds: not run by CI.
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
debs=()
for folder in "$work/first/zorbatrix" "$work/second/elsewhere/zbx"; do
  rm -rf "$folder"
  git clone --quiet --no-hardlinks "$here" "$folder"
  git -C "$folder" checkout --quiet "$commit"
  deb="$(env -u SOURCE_DATE_EPOCH bash "$folder/scripts/package.sh" | tail -n 1)"
  debs+=("$deb")
done

sha256sum "${debs[@]}"
if [ "$(sha256sum <"${debs[0]}")" = "$(sha256sum <"${debs[1]}")" ]; then
  echo "reproducible: both packages are identical"
else
  echo "NOT reproducible: the packages differ" >&2
  diffoscope "${debs[@]}" || true
  exit 1
fi
