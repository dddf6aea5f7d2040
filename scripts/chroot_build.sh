#!/usr/bin/env bash
# Builds the Debian source package of HEAD (scripts/source_package.sh) as a
# build daemon would, then checks what came out:
#   build       a clean chroot of the release (mmdebstrap --variant=buildd),
#               only the Build-Depends installed, no network, no display, no
#               locale made by hand, HOME pointing nowhere, as a plain user:
#               dpkg-buildpackage -us -uc, every test run (dh_auto_test)
#   lintian     the release's lintian -EvIL +pedantic on the .changes, the
#               .dsc and every .deb: an error or a warning fails
#   lint        formatting and clang-tidy with the release's clang
#               (scripts/lint.sh) on a clone of HEAD, as root, in the same
#               chroot with git, clang-format and clang-tidy added; configured
#               only, as the build above has built the code
#   autopkgtest debian/tests against the built packages, in another clean
#               chroot of the release (autopkgtest's unshare server)
# Prints each step's minutes, and what ctest passed and skipped.
# Usage: scripts/chroot_build.sh [release] [results folder]
#   release: trixie (Debian 13, the default) or bookworm (Debian 12)
#   results: default build-deb/<release>; the build's log is build.log there
# ZORBATRIX_CHECKS: the checks after the build (default "lintian autopkgtest";
# scripts/chroot_ci.sh adds lint).
# ZORBATRIX_BUILD_FOLDER: the folder inside the chroot it builds in (default
# /build); scripts/reproducible.sh builds in two of them.
# ZORBATRIX_DEB_BUILD_OPTIONS: added to DEB_BUILD_OPTIONS (nocheck there).
# Needs root. The clean chroot is kept as a tarball in the cache folder
# (ZORBATRIX_CACHE, default /var/cache/zorbatrix) and made there when missing,
# with mmdebstrap's own default archive; each run unpacks a copy of its own.
# The packages fetched are kept there too (<release>-debs).
# The whole script is read before it runs (the braces), so that a checkout
# changing it under a running CI cannot shift what bash reads next.
{
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
release="${1:-trixie}"
out="$(realpath -m "${2:-$here/build-deb/$release}")"
checks="${ZORBATRIX_CHECKS-lintian autopkgtest}"
cache="${ZORBATRIX_CACHE:-/var/cache/zorbatrix}"
folder="${ZORBATRIX_BUILD_FOLDER:-/build}"
base="$cache/$release-buildd.tar"
. "$here/scripts/chroot_mounts.sh"

chroot_steps "$release" "$release package build"

# A command inside as root, with nothing from the caller's environment.
inside() {
  local root="$1"
  shift
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive chroot "$root" sh -c "$*" </dev/null
}
apt_get="apt-get -o DPkg::Lock::Timeout=600 -q"

mkdir -p "$cache" "$out"
exec 8>"$cache/$release.lock"
flock 8
if [ ! -s "$base" ]; then
  begin "mmdebstrap $release (buildd)"
  chroot_install_tools mmdebstrap
  rm -f "$base.part.tar"
  mmdebstrap --variant=buildd "$release" "$base.part.tar" >"$cache/$release-buildd.log" 2>&1 ||
    { tail -n 20 "$cache/$release-buildd.log"; exit 1; }
  mv "$base.part.tar" "$base"
  end
fi
flock -u 8

begin "build-depends in a clean chroot"
root="$(mktemp -d "$cache/$release-build.XXXXXX")"
made+=("$root")
tar -C "$root" -xf "$base"
dsc="$(bash "$here/scripts/source_package.sh" HEAD "$root$folder")"
chroot_mount "$root"
mounted+=("$root")
# The packages fetched last time are handed in again (apt checks each against
# the archive's index, and fetches what changed), and the new ones kept.
debs="$cache/$release-debs"
mkdir -p "$debs"
find "$debs" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +
inside "$root" "$apt_get update >/dev/null && $apt_get build-dep -y $folder/$(basename "$dsc") >$folder/build-depends.log 2>&1 ||
  { tail -n 20 $folder/build-depends.log; exit 1; }"
keep_debs() { find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$debs/" {} +; }
keep_debs
inside "$root" 'useradd --system --user-group --home-dir /nonexistent --no-create-home builder &&
  chown -R builder:builder '"$folder"
end

begin "dpkg-buildpackage (every test run)"
# The build sees no network, as on a build daemon, and nothing of the caller's
# environment but the parallel build's width.
status=0
env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent \
  DEB_BUILD_OPTIONS="parallel=${JOBS:-2}${ZORBATRIX_DEB_BUILD_OPTIONS:+ $ZORBATRIX_DEB_BUILD_OPTIONS}" \
  unshare --net chroot --userspec=builder:builder "$root" sh -c \
  "cd $folder && dpkg-source -x $(basename "$dsc") source >/dev/null && cd source && dpkg-buildpackage -us -uc" \
  >"$out/build.log" 2>&1 </dev/null || status=$?
# ctest's verdict, and each test that skipped or failed with its reason.
grep -E 'tests passed|Test +#[0-9]+: .*(Skipped|Not Run|Failed|Timeout)|^\[  SKIPPED \]|SKIP' "$out/build.log" || true
[ "$status" -eq 0 ] || { tail -n 40 "$out/build.log"; exit "$status"; }
rm -f "$out"/zorbatrix[_-]*
cp "$root$folder"/zorbatrix[_-]* "$out/"
ls -l "$out"
end

changes="$(ls "$out"/zorbatrix_*.changes)"
if [[ " $checks " == *" lintian "* ]]; then
  begin "lintian -EvIL +pedantic"
  inside "$root" "$apt_get install -y --no-install-recommends lintian >/dev/null"
  keep_debs
  # Debian 12's lintian knows the Standards-Version of its own release
  # only; the package declares Debian 13's, which it calls newer.
  suppress=""
  [ "$release" = bookworm ] && suppress="--suppress-tags newer-standards-version"
  # As the builder, as lintian would rather be run.
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent chroot --userspec=builder:builder "$root" sh -c \
    "lintian --version && cd $folder && lintian -EvIL +pedantic $suppress --fail-on error,warning $(basename "$changes")" \
    </dev/null | tee "$out/lintian.log"
  end
fi
if [[ " $checks " == *" lint "* ]]; then
  begin "format and clang-tidy (lint.sh)"
  # The Build-Depends are what configuring needs; lint.sh asks git which
  # files are tracked. As CI runs it: root, no locale, no terminal.
  inside "$root" "$apt_get install -y --no-install-recommends git clang-format clang-tidy >/dev/null"
  keep_debs
  git clone -q "$here" "$root/root/zorbatrix"
  inside "$root" 'cd /root/zorbatrix && cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null &&
    clang-tidy --version | head -n 2 && bash scripts/lint.sh'
  end
fi
chroot_unmount "$root"
mounted=()
rm -rf "$root"
made=()

if [[ " $checks " == *" autopkgtest "* ]]; then
  begin "autopkgtest (unshare, clean $release)"
  chroot_install_tools autopkgtest uidmap
  # The unshare server maps the testbed's users onto root's subordinate ids.
  for map in /etc/subuid /etc/subgid; do
    grep -q '^root:' "$map" 2>/dev/null || echo "root:1000000:65536" >>"$map"
  done
  rm -rf "$out/autopkgtest"
  # The clean chroot has no package lists and no apt-utils, which autopkgtest
  # needs to hand the built packages to apt: the testbed gets both first.
  autopkgtest --setup-commands 'apt-get update -q && apt-get install -y -q --no-install-recommends apt-utils' \
    --output-dir "$out/autopkgtest" --summary-file "$out/autopkgtest.summary" "$changes" \
    -- unshare --release "$release" --tarball "$base" >"$out/autopkgtest.log" 2>&1 ||
    { tail -n 40 "$out/autopkgtest.log"; exit 1; }
  cat "$out/autopkgtest.summary"
  end
fi
exit
}
