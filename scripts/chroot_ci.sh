#!/usr/bin/env bash
# CI on another Debian release: the whole test suite, the package checks and
# the code checks in a chroot of that release, made with debootstrap, as root,
# with LANG unset, on the commit checked out here (a fresh clone of HEAD).
# Steps: build and every test (test.sh), the .deb built and lintian clean
# (lint_package.sh), the .deb installed and removed, formatting and clang-tidy
# with the release's clang (lint.sh). Prints each step's minutes at the end.
#   scripts/chroot_ci.sh [release]     (default trixie, Debian 13)
# Needs root, debootstrap and the archive. Kept between runs in the cache
# folder (ZORBATRIX_CACHE, default /var/cache/zorbatrix): <release>-base, the
# bare minbase chroot, never changed once made; <release>-ci, a copy with the
# packages scripts/setup.sh asks for, made again when that script changes.
# Each run works in a copy of its own and removes it. From nothing, the
# folder may be empty or missing.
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

mounted=() made=() report=() step_name=""
minutes() { awk -v s="$1" -v e="$(date +%s)" 'BEGIN { printf "%5.1f", (e - s) / 60 }'; }
# Steps run in the script itself, so that the first failing command ends it.
begin() {
  step_name="$1" step_start=$(date +%s)
  echo "== $release: $step_name"
}
end() {
  report+=("$(printf '%-36s pass %s' "$step_name" "$(minutes "$step_start")")")
  step_name=""
}
finish() {
  local status=$? root
  [ -z "$step_name" ] || report+=("$(printf '%-36s FAIL %s' "$step_name" "$(minutes "$step_start")")")
  for root in "${mounted[@]}"; do chroot_unmount "$root"; done
  for root in "${made[@]}"; do rm -rf "$root"; done
  echo "== $release chroot CI: step, verdict, minutes (total $(minutes "$started"))"
  printf '%s\n' "${report[@]}"
  exit "$status"
}
started=$(date +%s)
trap finish EXIT

# A command inside, as CI runs: root, no locale, no terminal, no stdin.
inside() {
  local root="$1"
  shift
  env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true \
    ZORBATRIX_WERROR=ON DEBIAN_FRONTEND=noninteractive chroot "$root" bash -c "$*" </dev/null
}

make_ready() {
  rm -rf "$ready.part"
  made+=("$ready.part")
  cp -a "$base" "$ready.part"
  chroot_mount "$ready.part"
  mounted+=("$ready.part")
  cp "$here/scripts/setup.sh" "$ready.part/tmp/setup.sh"
  # git: lint.sh asks it which files are tracked.
  inside "$ready.part" 'apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends git >/dev/null &&
    bash /tmp/setup.sh && apt-get clean'
  chroot_unmount "$ready.part"
  mounted=()
  rm -rf "$ready"
  sha256sum <"$here/scripts/setup.sh" >"$ready.part/etc/zorbatrix-setup.sha256"
  mv "$ready.part" "$ready"
  made=()
}

mkdir -p "$cache"
exec 8>"$cache/$release.lock"
flock 8
if [ ! -x "$base/usr/bin/apt-get" ]; then
  begin "debootstrap $release (minbase)"
  chroot_make_base "$release" "$base" "$cache/$release-debootstrap.log"
  end
fi
if ! cmp -s <(sha256sum <"$here/scripts/setup.sh") "$ready/etc/zorbatrix-setup.sha256"; then
  begin "packages (scripts/setup.sh)"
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

begin "build and every test (test.sh)"
inside "$root" 'cd /root/zorbatrix && ./test.sh'
end
begin ".deb and lintian (lint_package.sh)"
inside "$root" 'cd /root/zorbatrix && lintian --version && bash scripts/lint_package.sh'
end
begin ".deb installed and removed"
inside "$root" 'cd /root/zorbatrix &&
  apt-get -o DPkg::Lock::Timeout=600 install -y -q ./build-deb/zorbatrix_*.deb >/tmp/install.log &&
  grep -E "newly installed" /tmp/install.log && test -x /usr/games/zorbatrix &&
  apt-get purge -y -q zorbatrix >/dev/null'
end
begin "format and clang-tidy (lint.sh)"
inside "$root" 'cd /root/zorbatrix && clang-tidy --version | head -n 2 && bash scripts/lint.sh'
end
exit
}
