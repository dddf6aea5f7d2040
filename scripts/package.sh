#!/usr/bin/env bash
# Builds the Debian package of the game: build/zorbatrix_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/zorbatrix_*.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$here/scripts/setup.sh" --game-only
bash "$here/scripts/build.sh" --game-only
# CPack lays the package out under /usr whatever prefix the build was made for;
# the launcher finds the program and the sounds relative to itself.
cd "$here/build"
cpack -G DEB
deb="$(ls -1 "$here"/build/zorbatrix_*.deb)"

# The sound player is a module the program loads by itself, so a package
# without it, or without the sound libraries it needs, still starts: silent.
contents="$(dpkg-deb -c "$deb")"
grep -q ' ./usr/libexec/zorbatrix/zorbatrix-sound\.so$' <<<"$contents" ||
  { echo "package.sh: $deb lacks the sound module beside the program" >&2; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2\.0-0' ||
  { echo "package.sh: $deb does not depend on the sound libraries" >&2; exit 1; }
echo "$deb"
