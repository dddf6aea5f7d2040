#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it with lintian
# as Debian's archive would, pedantic tags included. An error or a warning
# fails; the info and pedantic tags that remain are listed in the README.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

deb="$(bash "$here/scripts/package.sh" | tail -n 1)"
echo "lintian -EvIL +pedantic $(basename "$deb")"
lintian -EvIL +pedantic --fail-on error,warning "$deb"
