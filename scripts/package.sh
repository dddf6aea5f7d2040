#!/usr/bin/env bash
# Builds the Debian package of the game: build/zorbatrix_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/zorbatrix_*.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
# CPack lays the package out under /usr whatever prefix the build was made for;
# the launcher finds the program and the sounds relative to itself.
cd "$here/build"
cpack -G DEB
ls -1 "$here"/build/zorbatrix_*.deb
