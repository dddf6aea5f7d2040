#!/usr/bin/env bash
# Plays a whole scripted game (build/tests/scripted_run: menu, moves, a bomb,
# the game over, a name entered) with every cue replaced by a hostile file,
# and prints whether the game came through and its peak resident memory
# (VmHWM, as GNU time's maximum resident set size), beside the same game with
# the game's own cues and with none. Sound goes to SDL's disk driver, into
# /dev/null, so every cue is read and checked as on a real device.
# Usage: bench/hostile_cues.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
cues="$build/sounds"
# The cue names, as the game's list of cues has them.
mapfile -t names < <(sed -n 's/^inline constexpr const char\* [a-z0-9]* = "\(.*\)\.wav";$/\1/p' "$here/src/game/cues.hpp")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The game loads its sound module from beside the program: put them together.
mkdir "$work/bin"
cp "$build/tests/scripted_run" "$build/src/shell/zorbatrix-sound.so" "$work/bin/"
run="$work/bin/scripted_run"

le() { # value bytes: the value as little-endian bytes
  local i
  for ((i = 0; i < $2; i++)); do printf '\\x%02x' $((($1 >> (8 * i)) & 255)); done
}

# 8-bit mono silence under a header with the given rate and bytes per second.
pcm8() { # rate bytes_per_second data_bytes
  printf '%b' "RIFF$(le $((36 + $3)) 4)WAVEfmt $(le 16 4)$(le 1 2)$(le 1 2)$(le "$1" 4)$(le "$2" 4)$(le 1 2)$(le 8 2)data$(le "$3" 4)"
  head -c "$3" /dev/zero | tr '\0' '\200'
}

prepare() { # case folder
  case "$1" in
    own) cp "$cues"/*.wav "$2" ;;
    none) ;;
    *)
      case "$1" in
        one-hertz-24KB) pcm8 1 0xFFFFFFFF 24348 ;;
        hundred-hertz-200KB) pcm8 100 0xFFFFFFFF 200000 ;;
        eight-kHz-9MB) pcm8 8000 8000 $((9 * 1024 * 1024)) ;;
        garbage-10MB) head -c $((10 * 1024 * 1024)) /dev/urandom ;;
      esac > "$2/select.wav"
      for n in "${names[@]:1}"; do cp "$2/select.wav" "$2/$n.wav"; done
      ;;
  esac
}

printf '%-20s %-10s %10s\n' case game VmHWM
for case in own none one-hertz-24KB hundred-hertz-200KB eight-kHz-9MB garbage-10MB; do
  dir="$work/$case"
  mkdir -p "$dir"
  prepare "$case" "$dir"
  status=ok
  kib="$(QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
    /usr/bin/time -f '%M' "$run" "$dir" 2>&1 >/dev/null | tail -n 1)" || status=FAILED
  printf '%-20s %-10s %7s KiB\n' "$case" "$status" "$kib"
  rm -rf "$dir"
done
