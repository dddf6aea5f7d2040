#!/usr/bin/env bash
# CI on another Debian release, on the commit checked out here:
#   - the source package built in a clean build-daemon chroot of the release,
#     every test run during the build (with the default CMake generator,
#     Unix Makefiles), no compiler warning in its log, Debian's lintian and
#     autopkgtest on what it made (scripts/chroot_build.sh);
#   - formatting and clang-tidy with the release's clang (lint.sh), in a
#     chroot made with debootstrap, as root, with LANG unset, on a fresh
#     clone of HEAD configured with Ninja (configured only: the build above
#     already built the code).
# Prints each step's minutes at the end.
#   scripts/chroot_ci.sh [release]     (default trixie, Debian 13)
# Needs root and the archive. Kept between runs in the cache folder
# (ZORBATRIX_CACHE, default /var/cache/zorbatrix): <release>-buildd.tar (see
# chroot_build.sh); <release>-base, the bare minbase chroot, never changed once
# made; <release>-ci, a copy with what lint.sh needs, made again when the
# packages it asks for change. Each run works in copies of its own and removes
# them. From nothing, the folder may be empty or missing.
# The whole script is read before it runs (the braces), so that a checkout
# changing it under a running CI cannot shift what bash reads next.
{
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
release="${1:-trixie}"
cache="${ZORBATRIX_CACHE:-/var/cache/zorbatrix}"
base="$cache/$release-base"
ready="$cache/$release-ci"
. "$here/scripts/chroot_mounts.sh"

chroot_steps "$release" "$release chroot CI"

# A command inside, as CI runs: root, no locale, no terminal, no stdin.
inside() {
  local root="$1"
  shift
  env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true \
    ZORBATRIX_WERROR=ON DEBIAN_FRONTEND=noninteractive chroot "$root" bash -c "$*" </dev/null
}

# What lint.sh needs: the game's build packages (setup.sh --game-only),
# clang-format and clang-tidy, and git, which it asks which files are tracked.
lint_packages="git clang-format clang-tidy"
ready_stamp() { { sha256sum <"$here/scripts/setup.sh"; echo "$lint_packages"; } | sha256sum; }
make_ready() {
  rm -rf "$ready.part"
  made+=("$ready.part")
  cp -a "$base" "$ready.part"
  chroot_mount "$ready.part"
  mounted+=("$ready.part")
  cp "$here/scripts/setup.sh" "$ready.part/tmp/setup.sh"
  inside "$ready.part" "apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $lint_packages >/dev/null &&
    bash /tmp/setup.sh --game-only && apt-get clean"
  chroot_unmount "$ready.part"
  mounted=()
  rm -rf "$ready"
  ready_stamp >"$ready.part/etc/zorbatrix-ready.sha256"
  mv "$ready.part" "$ready"
  made=()
}

begin "package build, lintian, autopkgtest"
bash "$here/scripts/chroot_build.sh" "$release" "$here/build-deb/$release"
# Warnings are errors in CI; the package build keeps Debian's flags and only
# warns, so its log is read for them.
if grep -E '(warning|error): ' "$here/build-deb/$release/build.log" | grep -v '^dpkg-' | grep -E '\.(cpp|hpp|h):[0-9]+'; then
  echo "chroot_ci.sh: the package build warned (above)" >&2
  exit 1
fi
end

mkdir -p "$cache"
exec 8>"$cache/$release.lock"
flock 8
if [ ! -x "$base/usr/bin/apt-get" ]; then
  begin "debootstrap $release (minbase)"
  chroot_make_base "$release" "$base" "$cache/$release-debootstrap.log"
  end
fi
if ! cmp -s <(ready_stamp) "$ready/etc/zorbatrix-ready.sha256"; then
  begin "packages for lint.sh"
  make_ready
  end
fi
begin "copy of the kept chroot"
root="$(mktemp -d "$cache/$release-run.XXXXXX")"
made+=("$root")
cp -a "$ready/." "$root/"
end
flock -u 8
chroot_mount "$root"
mounted+=("$root")
git clone -q "$here" "$root/root/zorbatrix"

begin "format and clang-tidy (lint.sh)"
inside "$root" 'cd /root/zorbatrix && cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF >/dev/null &&
  clang-tidy --version | head -n 2 && bash scripts/lint.sh'
end
exit
}
