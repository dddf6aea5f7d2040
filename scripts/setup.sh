#!/usr/bin/env bash
# Installs every Debian package the game needs to build, run and test.
# With --game-only, only what building and running the game needs.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n  # lupdate and lrelease; Qt's own texts in the player's language
  libsdl2-dev
  fonts-liberation2 fonts-lato
  dpkg-dev file  # scripts/package.sh
  libdbus-1-dev  # the control names on the accessibility bus
)
if [ "${1:-}" != "--game-only" ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev  # scripts/fuzz.sh: libFuzzer and the sanitizers, whatever clang the release has
    clang-format clang-tidy  # scripts/lint.sh
    desktop-file-utils appstream xvfb xauth xdotool
    mandoc  # the manual page's lint in tests/install_test.sh
    pulseaudio  # a sound device for bench/idle.sh
    time  # peak memory of whole runs for bench/hostile_cues.sh
    locales  # the score tests run under a Turkish locale too
    lintian  # scripts/package.sh --lintian
    mmdebstrap autopkgtest uidmap  # scripts/chroot_build.sh: the clean build, its autopkgtest
    orca at-spi2-core dbus-daemon python3-pyatspi  # scripts/orca_test.sh: the real screen reader
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Another apt-get or dpkg at work (an unattended upgrade, a second run of
  # this script) holds the lock a while: wait for it rather than fail.
  apt=(apt-get -o DPkg::Lock::Timeout=600)
  $sudo "${apt[@]}" update -qq
  $sudo "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The score tests run under tr_TR.UTF-8 as well as C; the Orca test once
# under a German desktop, and bench/startup.sh under it and an English one.
if [ "${1:-}" != "--game-only" ]; then
  for locale_name in tr_TR de_DE en_US; do
    if ! locale -a 2>/dev/null | grep -qx "$locale_name.utf8"; then
      echo "Generating the $locale_name.UTF-8 locale"
      $sudo localedef -i "$locale_name" -f UTF-8 "$locale_name.UTF-8"
    fi
  done
fi
