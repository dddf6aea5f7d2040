# Sourced by the scripts that make chroots and run programs in them: the bare
# chroot of a release, and the kernel's and the devices' file systems a build,
# a test or a sound server needs inside.
#   chroot_install_tools <package>...
#                           installs what of them the machine lacks
#   chroot_make_base <release> <folder> <log>
#                           makes the bare chroot (debootstrap --variant=minbase),
#                           from debootstrap's own default archive
#   chroot_mount <root>     mounts them (call chroot_unmount from an EXIT trap)
#   chroot_unmount <root>   unmounts whatever of them is mounted, innermost first

# debootstrap is installed first where the machine lacks it. Made in
# <folder>.part and moved into place whole, so a stopped run leaves no half
# chroot behind under the name.
chroot_install_tools() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

chroot_make_base() {
  local release="$1" base="$2" log="$3"
  chroot_install_tools debootstrap
  rm -rf "$base.part"
  debootstrap --variant=minbase "$release" "$base.part" >"$log" 2>&1 ||
    { tail -n 20 "$log"; return 1; }
  mv "$base.part" "$base"
}

chroot_mount() {
  local root="$1"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  # What is mounted below the chroot's /dev must never show in the host's.
  mount --make-private "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
}

chroot_unmount() {
  local root="$1" point
  for point in dev/shm dev/pts dev sys proc; do
    if mountpoint -q "$root/$point"; then umount "$root/$point" || umount -l "$root/$point"; fi
  done
}
