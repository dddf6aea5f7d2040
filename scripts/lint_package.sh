#!/usr/bin/env bash
# Builds the Debian packages (scripts/package.sh) and checks the .changes,
# the .dsc and every .deb with this machine's lintian, as Debian's archive
# would, pedantic tags included. An error or a warning fails; the info tags
# that remain are listed in the README. CI runs Debian 13's lintian on the
# build-daemon build instead (scripts/chroot_build.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$here/scripts/package.sh" >/dev/null
changes="$(ls -1 "$here"/build-deb/zorbatrix_*.changes)"
echo "lintian -EvIL +pedantic $(basename "$changes")"
lintian -EvIL +pedantic --fail-on error,warning "$changes"
