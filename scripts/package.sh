#!/usr/bin/env bash
# Builds the Debian package of the game: build-deb/zorbatrix_<version>_<arch>.deb,
# in a build folder of its own, with Debian's hardening flags and the layout
# Debian's policy asks of a game (the command in /usr/games). Two builds of
# the same commit, wherever they are made, give the same bytes.
# Install it with: sudo apt-get install ./build-deb/zorbatrix_*.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-deb"

bash "$here/scripts/setup.sh" --game-only

# Every time stamp in the package (the resource compiler's, the archive's)
# is the last commit's unless the caller says otherwise; outside a git
# checkout, the date of the newest entry in CHANGELOG.md.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$here" log -1 --format=%ct 2>/dev/null ||
    date -u -d "$(sed -n 's/^## .*(\(.*\)).*/\1/p' "$here/CHANGELOG.md" | head -n 1)" +%s)"
fi
export SOURCE_DATE_EPOCH

# The flags Debian builds its packages with (bind now, fortify, stack
# protector), and the source and build folders' names kept out of the program.
cd "$here"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
prefix_maps="-ffile-prefix-map=$here=. -ffile-prefix-map=$build=build-deb"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) $prefix_maps"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DZORBATRIX_GAMES_BINDIR=ON >/dev/null
fi
nice cmake --build "$build" -j2 >/dev/null

# CPack lays the package out under /usr; the launcher finds the program and
# the sounds relative to itself.
cd "$build"
rm -f zorbatrix_*.deb
cpack -G DEB >/dev/null
deb="$(ls -1 "$build"/zorbatrix_*.deb)"

# The sound player is a module the program loads by itself, so a package
# without it, or without the sound libraries it needs, still starts: silent.
contents="$(dpkg-deb -c "$deb")"
grep -q ' ./usr/libexec/zorbatrix/zorbatrix-sound\.so$' <<<"$contents" ||
  { echo "package.sh: $deb lacks the sound module beside the program" >&2; exit 1; }
# Every language the sources carry is in the package.
for ts in "$here"/translations/zorbatrix_*.ts; do
  qm="$(basename "$ts" .ts).qm"
  grep -q " ./usr/share/games/zorbatrix/translations/$qm\$" <<<"$contents" ||
    { echo "package.sh: $deb lacks the translation $qm" >&2; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2\.0-0' ||
  { echo "package.sh: $deb does not depend on the sound libraries" >&2; exit 1; }
echo "$deb"
