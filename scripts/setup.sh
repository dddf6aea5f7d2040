#!/usr/bin/env bash
# Installs every Debian package the game needs to build, run and test.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev
  libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-lato
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file xvfb xauth xdotool
  pulseaudio  # a sound device for bench/idle.sh
  libdbus-1-dev  # the control names on the accessibility bus
  orca at-spi2-core dbus-daemon python3-pyatspi  # scripts/orca_test.sh: the real screen reader
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
