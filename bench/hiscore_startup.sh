#!/usr/bin/env bash
# Starts the real game over hostile "HiScore.dat" files and shows that it
# comes up normally, in bounded memory, and leaves each file untouched.
# Prints, for each case, whether the game was still running after the wait,
# its peak resident memory (VmHWM) and whether the file is unchanged.
# Usage: bench/hiscore_startup.sh [path to the zorbatrix binary]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$here/build/src/shell/zorbatrix}"
wait_seconds=1.5
big=$((50 * 1024 * 1024))

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A fingerprint of whatever stands under the name: content, kind and mode.
fingerprint() {
  if [ -d "$1" ]; then
    (cd "$1" && find . -printf '%p %s %m\n' | sort && cat -- * 2>/dev/null) | sha256sum | cut -c1-16
  elif [ -e "$1" ]; then
    { stat -c '%F %s %a' "$1"; [ -p "$1" ] || cat "$1"; } | sha256sum | cut -c1-16
  else
    echo "absent"
  fi
}

prepare() {
  case "$1" in
    none) ;;
    one-line-50MB) head -c "$big" /dev/zero | tr '\0' 'x' > HiScore.dat ;;
    random-50MB) head -c "$big" /dev/urandom > HiScore.dat ;;
    directory) mkdir HiScore.dat && echo kept > HiScore.dat/inside ;;
    fifo) mkfifo HiScore.dat ;;
  esac
}

printf '%-15s %-8s %12s  %s\n' case running VmHWM file
for case in none one-line-50MB random-50MB directory fifo; do
  dir="$work/$case"
  mkdir -p "$dir"
  cd "$dir"
  prepare "$case"
  before="$(fingerprint HiScore.dat)"
  QT_QPA_PLATFORM=offscreen "$game" >/dev/null 2>&1 &
  pid=$!
  sleep "$wait_seconds"
  if kill -0 "$pid" 2>/dev/null; then
    running=yes
    hwm="$(awk '/VmHWM/ {print $2 " " $3}' "/proc/$pid/status")"
    kill "$pid"
  else
    running=no
    hwm="-"
  fi
  wait "$pid" 2>/dev/null || true
  after="$(fingerprint HiScore.dat)"
  [ "$before" = "$after" ] && same=unchanged || same=CHANGED
  printf '%-15s %-8s %12s  %s\n' "$case" "$running" "$hwm" "$same"
  cd "$work"
  rm -rf "$dir"
done
