#!/usr/bin/env bash
# The removing click, press to the end of its repaint, with the cues played
# for real (SDL's disk driver into /dev/null) from a folder where every cue
# is one hostile file, beside the game's own cues and no cues at all.
# Prints the medians of build/bench/click-to-frame for each case, CPU time
# of the window's thread first: on a shared machine wall time also counts
# the waits for a core.
# Usage: bench/hostile_click_to_frame.sh [rounds] [build folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-100}"
build="${2:-$here/build}"
# The cue names, as the game's list of cues has them.
mapfile -t names < <(sed -n 's/^inline constexpr const char\* [a-z0-9]* = "\(.*\)\.wav";$/\1/p' "$here/src/game/cues.hpp")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The game loads its sound module from beside the program: put them together.
mkdir "$work/bin"
cp "$build/bench/click-to-frame" "$build/src/shell/zorbatrix-sound.so" "$work/bin/"

le() { # value bytes: the value as little-endian bytes
  local i
  for ((i = 0; i < $2; i++)); do printf '\\x%02x' $((($1 >> (8 * i)) & 255)); done
}
# A PCM header: rate, bytes per second, channels, bits, data bytes claimed.
header() {
  printf '%b' "RIFF$(le $((36 + $5)) 4)WAVEfmt $(le 16 4)$(le 1 2)$(le "$3" 2)$(le "$1" 4)$(le "$2" 4)$(le $(($3 * $4 / 8)) 2)$(le "$4" 2)data$(le "$5" 4)"
}

# Makes every cue of the folder the same hostile thing.
prepare() { # case folder
  local c=$1 d=$2 n
  case "$c" in
    own) cp "$build"/sounds/*.wav "$d"; return ;;
    none) return ;;
    pipe) for n in "${names[@]}"; do mkfifo "$d/$n.wav"; done; return ;;
    folder) for n in "${names[@]}"; do mkdir "$d/$n.wav"; done; return ;;
    link-to-dev-zero) for n in "${names[@]}"; do ln -s /dev/zero "$d/$n.wav"; done; return ;;
    link-loop) for n in "${names[@]}"; do ln -s "$n.wav" "$d/$n.wav"; done; return ;;
  esac
  case "$c" in
    empty) : ;;
    one-hertz-24KB) header 1 0xFFFFFFFF 1 8 24348; head -c 24348 /dev/zero ;;
    hundred-hertz-200KB) header 100 0xFFFFFFFF 1 8 200000; head -c 200000 /dev/zero ;;
    eight-kHz-9MB) header 8000 8000 1 8 $((9 * 1024 * 1024)); head -c $((9 * 1024 * 1024)) /dev/zero ;;
    garbage-10MB) head -c $((10 * 1024 * 1024)) /dev/urandom ;;
    just-over-10MB) header 44100 88200 1 16 $((10 * 1024 * 1024)); head -c $((10 * 1024 * 1024)) /dev/zero ;;
    claims-4GB-of-data) header 44100 88200 1 16 0xFFFFFFF0; head -c 4096 /dev/zero ;;
    header-only) header 44100 88200 1 16 0 ;;
    eight-channels-192kHz-1s) header 192000 $((192000 * 8 * 4)) 8 32 $((192000 * 8 * 4)); head -c $((192000 * 8 * 4)) /dev/urandom ;;
  esac >"$d/select.wav"
  for n in "${names[@]:1}"; do cp "$d/select.wav" "$d/$n.wav"; done
}

printf '%-26s %14s %14s %12s\n' case "click CPU ms" "click wall ms" "vs repaint"
for case in own none pipe folder link-to-dev-zero link-loop empty header-only one-hertz-24KB \
  hundred-hertz-200KB eight-kHz-9MB garbage-10MB just-over-10MB claims-4GB-of-data eight-channels-192kHz-1s; do
  dir="$work/$case"
  mkdir -p "$dir"
  prepare "$case" "$dir"
  out="$(cd "$dir" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
    timeout 600 "$work/bin/click-to-frame" "$rounds" sound 2>/dev/null)" || out="FAILED"
  line="$(grep '^removing click' <<<"$out" || true)"
  ratio="$(grep '^click vs full repaint' <<<"$out" | awk '{print $(NF)}' || true)"
  if [ -n "$line" ]; then
    printf '%-26s %14s %14s %12s\n' "$case" "$(awk '{print $NF}' <<<"$line")" "$(awk '{print $(NF-1)}' <<<"$line")" "$ratio"
  else
    printf '%-26s %s\n' "$case" "FAILED"
  fi
  rm -rf "$dir"
done
