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
#   chroot_steps <name> <title>
#                           times the steps a script marks with begin <step> and
#                           end; at exit, also on a stop or a failure, unmounts
#                           each chroot in mounted[], removes each folder in
#                           made[] and prints a table of the steps' verdicts
#                           and minutes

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

chroot_steps() {
  steps_name="$1" steps_title="$2" steps_started=$(date +%s)
  mounted=() made=() steps_report=() step_name=""
  trap chroot_steps_finish EXIT
  # A stop (Ctrl+C, kill) ends the script through the same clean-up.
  trap "exit 130" INT TERM
}
minutes() { awk -v s="$1" -v e="$(date +%s)" 'BEGIN { printf "%5.1f", (e - s) / 60 }'; }
begin() {
  step_name="$1" step_start=$(date +%s)
  echo "== $steps_name: $step_name"
}
end() {
  steps_report+=("$(printf '%-44s pass %s' "$step_name" "$(minutes "$step_start")")")
  step_name=""
}
chroot_steps_finish() {
  local status=$? root
  [ -z "$step_name" ] || steps_report+=("$(printf '%-44s FAIL %s' "$step_name" "$(minutes "$step_start")")")
  for root in "${mounted[@]}"; do chroot_unmount "$root"; done
  for root in "${made[@]}"; do rm -rf "$root"; done
  echo "== $steps_title: step, verdict, minutes (total $(minutes "$steps_started"))"
  printf '%s\n' "${steps_report[@]}"
  exit "$status"
}
