# Sourced by the scripts that run programs in a chroot: the kernel's and the
# devices' file systems a build, a test or a sound server needs inside.
#   chroot_mount <root>     mounts them (call chroot_unmount from an EXIT trap)
#   chroot_unmount <root>   unmounts whatever of them is mounted, innermost first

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
