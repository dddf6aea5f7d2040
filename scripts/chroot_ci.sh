#!/usr/bin/env bash
# CI on another Debian release, on the commit checked out here, in one clean
# build-daemon chroot of the release (scripts/chroot_build.sh):
#   - the source package built, every test run during the build (with the
#     default CMake generator, Unix Makefiles), no compiler warning in its log;
#   - Debian's lintian on what it made;
#   - formatting and clang-tidy with the release's clang (lint.sh), in the
#     same chroot, as root, with LANG unset, on a fresh clone of HEAD;
#   - autopkgtest on the packages, in another clean chroot of the release.
# Prints each step's minutes at the end.
#   scripts/chroot_ci.sh [release]     (default trixie, Debian 13)
# Needs root and the archive. The chroot and the packages it fetched are kept
# in the cache folder (ZORBATRIX_CACHE, default /var/cache/zorbatrix); from
# nothing, the folder may be empty or missing.
# The whole script is read before it runs (the braces), so that a checkout
# changing it under a running CI cannot shift what bash reads next.
{
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
release="${1:-trixie}"
out="$here/build-deb/$release"

bash "$here/scripts/chroot_build.sh" --checks "lintian lint autopkgtest" --out "$out" "$release"
# Warnings are errors in CI; the package build keeps Debian's flags and only
# warns, so its log is read for them.
if grep -E '(warning|error): ' "$out/build.log" | grep -v '^dpkg-' | grep -E '\.(cpp|hpp|h):[0-9]+'; then
  echo "chroot_ci.sh: the package build warned (above)" >&2
  exit 1
fi
exit
}
