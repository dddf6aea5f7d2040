#!/usr/bin/env bash
# The Debian packages built on this machine, and what they are made from.
#
#   scripts/package.sh [--lintian]
#       Builds the packages of the last commit from its source package with
#       dpkg-buildpackage, as debian/rules says: Debian's hardening flags, the
#       games layout (the command in /usr/games), every test run unless
#       DEB_BUILD_OPTIONS says nocheck. Installs the Build-Depends first
#       (apt-get build-dep, with sudo when not root). Everything lands in
#       build-deb/: the .dsc, the .changes and the .debs. Checks the game's
#       .deb as "check" does and prints its path last. Install it with:
#         sudo apt-get install ./build-deb/zorbatrix_*.deb
#       --lintian: then this machine's lintian on the .changes, the .dsc and
#       every .deb, as Debian's archive would, pedantic tags included; an
#       error or a warning fails (the info tags that remain are in the README).
#   scripts/package.sh source [commit] [folder]
#       The source package of a commit (default HEAD) in a folder (default
#       build-deb/): the upstream tarball as zorbatrix_<version>.orig.tar.gz,
#       the commit's debian/ beside it, and dpkg-source's .dsc and
#       .debian.tar.xz. Prints the .dsc's path.
#   scripts/package.sh tarball [commit] [folder]
#       The upstream tarball zorbatrix-<version>.tar.gz of a commit (default
#       HEAD), the version read from that commit's CMakeLists.txt, in a folder
#       (default the current one); prints its path. The same commit gives the
#       same bytes every time: git archive stamps every file with the commit's
#       time, and gzip -n leaves out the name and time it would add. debian/
#       stays out: it is the Debian package's, built from this tarball.
#   scripts/package.sh check <zorbatrix_*.deb>
#       Fails unless the game's package holds what a player needs (below).
#
# A clean build as a build daemon makes it, with lintian and autopkgtest:
# scripts/chroot_build.sh.
# The whole script is read before it runs (the braces): CI runs it, and a
# checkout changing it under a running CI cannot shift what bash reads next.
{
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

fail() {
  echo "package.sh: $*" >&2
  exit 1
}

tarball() {
  local commit out version tarball
  commit="$(git -C "$here" rev-parse --verify "${1:-HEAD}^{commit}")"
  out="$(realpath -m "${2:-.}")"
  version="$(git -C "$here" show "$commit:CMakeLists.txt" |
    sed -n 's/^project(zorbatrix VERSION \([0-9.]*\).*/\1/p')"
  [ -n "$version" ] || fail "no version in $commit's CMakeLists.txt"
  mkdir -p "$out"
  tarball="$out/zorbatrix-$version.tar.gz"
  git -C "$here" archive --format=tar --prefix="zorbatrix-$version/" "$commit" -- . ':(exclude)debian' |
    gzip -9n >"$tarball.part"
  mv "$tarball.part" "$tarball"
  echo "$tarball"
}

source_package() {
  local commit out upstream version tree debian_version
  commit="$(git -C "$here" rev-parse --verify "${1:-HEAD}^{commit}")"
  out="$(realpath -m "${2:-$here/build-deb}")"
  upstream="$(tarball "$commit" "$out")"
  version="$(basename "$upstream" .tar.gz)"
  version="${version#zorbatrix-}"
  mv "$upstream" "$out/zorbatrix_$version.orig.tar.gz"
  tree="$out/zorbatrix-$version"
  rm -rf "$tree"
  tar -C "$out" -xzf "$out/zorbatrix_$version.orig.tar.gz"
  git -C "$here" archive --format=tar "$commit" debian | tar -C "$tree" -x
  # dpkg-source takes the time stamps of debian/ from the commit too.
  (cd "$out" && dpkg-source --build "zorbatrix-$version" >/dev/null)
  rm -rf "$tree"
  debian_version="$(git -C "$here" show "$commit:debian/changelog" | sed -n '1s/.*(\(.*\)).*/\1/p')"
  echo "$out/zorbatrix_${debian_version#*:}.dsc"
}

# The sound player is a module the program loads by itself, so a package
# without it, or without the sound libraries it needs, still starts: silent.
check() {
  local deb="$1" contents ts qm
  contents="$(dpkg-deb -c "$deb")"
  grep -q ' ./usr/libexec/zorbatrix/zorbatrix-sound\.so$' <<<"$contents" ||
    fail "$deb lacks the sound module beside the program"
  # Every language the sources carry is in the package.
  for ts in "$here"/translations/zorbatrix_*.ts; do
    qm="$(basename "$ts" .ts).qm"
    grep -q " ./usr/share/games/zorbatrix/translations/$qm\$" <<<"$contents" ||
      fail "$deb lacks the translation $qm"
  done
  dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2\.0-0' ||
    fail "$deb does not depend on the sound libraries"
}

build() {
  local lintian="$1" build="$here/build-deb" sudo="" dsc deb changes suppress
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  rm -rf "$build/source" "$build"/zorbatrix[_-]*
  command -v dpkg-source >/dev/null || $sudo apt-get install -y -qq dpkg-dev >/dev/null
  dsc="$(source_package HEAD "$build")"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 build-dep -y -qq "$dsc" >/dev/null
  (cd "$build" && dpkg-source -x "$dsc" source >/dev/null)
  (cd "$build/source" && nice dpkg-buildpackage -us -uc >"$build/build.log" 2>&1) ||
    { tail -n 40 "$build/build.log"; exit 1; }
  rm -rf "$build/source"
  deb="$(ls -1 "$build"/zorbatrix_*.deb)"
  check "$deb"
  if [ "$lintian" = yes ]; then
    changes="$(ls -1 "$build"/zorbatrix_*.changes)"
    # Debian 12's lintian knows the Standards-Version of its own release
    # only; the package declares Debian 13's, which it calls newer.
    suppress=()
    [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != bookworm ] ||
      suppress=(--suppress-tags newer-standards-version)
    echo "lintian -EvIL +pedantic ${suppress[*]} $(basename "$changes")"
    lintian -EvIL +pedantic "${suppress[@]}" --fail-on error,warning "$changes"
  fi
  echo "$deb"
}

case "${1:-}" in
  "") build no ;;
  --lintian) build yes ;;
  source) source_package "${@:2}" ;;
  tarball) tarball "${@:2}" ;;
  check) [ $# -eq 2 ] || fail "check takes one .deb"; check "$2" ;;
  *) fail "unknown command $1 (--lintian, source, tarball or check)" ;;
esac
exit
}
