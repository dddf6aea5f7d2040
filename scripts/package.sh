#!/usr/bin/env bash
# Builds the Debian packages of the last commit on this machine, from its
# source package (scripts/source_package.sh) with dpkg-buildpackage, as
# debian/rules says: Debian's hardening flags, the games layout (the command
# in /usr/games), every test run unless DEB_BUILD_OPTIONS says nocheck.
# Installs the Build-Depends first (apt-get build-dep, with sudo when not
# root). Everything lands in build-deb/: the .dsc, the .changes and the .debs.
# Prints the game's .deb last. Install it with:
#   sudo apt-get install ./build-deb/zorbatrix_*.deb
# A clean build as a build daemon makes it, with lintian and autopkgtest:
# scripts/chroot_build.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-deb"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

rm -rf "$build/source" "$build"/zorbatrix[_-]*
dsc="$(bash "$here/scripts/source_package.sh" HEAD "$build")"
command -v dpkg-buildpackage >/dev/null || $sudo apt-get install -y -qq dpkg-dev >/dev/null
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 build-dep -y -qq "$dsc" >/dev/null
cd "$build"
dpkg-source -x "$dsc" source >/dev/null
(cd source && nice dpkg-buildpackage -us -uc >"$build/build.log" 2>&1) ||
  { tail -n 40 "$build/build.log"; exit 1; }
rm -rf source

# The sound player is a module the program loads by itself, so a package
# without it, or without the sound libraries it needs, still starts: silent.
deb="$(ls -1 "$build"/zorbatrix_*.deb)"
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
