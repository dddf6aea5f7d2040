#!/usr/bin/env bash
# Start-up of the game against a bare Qt Widgets window of the same size,
# both under Xvfb, started alternately: time from exec to the first painted
# frame, and peak memory (VmHWM) one second after the launch.
#
#   bench/startup.sh [runs] [game]    (default 9 runs of each; the game built here)
#
# Both programs are measured by the same probe (first_frame_probe.cpp),
# loaded with LD_PRELOAD; the game itself has no measuring switch.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-9}"
build="$here/build"

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" >/dev/null
game="${2:-$build/src/shell/zorbatrix}"
bare="$build/bench/bare-window"
probe="$build/bench/libfirst-frame-probe.so"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private X server; -displayfd hands back a free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The game runs in a game folder of its own, as a player's would be.
mkdir -p "$work/game"
cp -f "$build"/sounds/*.wav "$work/game/" 2>/dev/null || true

# One launch: the probe appends "first_frame_ms <ms> vmhwm_kib <KiB>" to $2.
launch() {
  local program="$1" out="$2"
  (
    cd "$work/game"
    export LD_PRELOAD="$probe" FIRST_FRAME_OUT="$out"
    # A German shell writes the time with a decimal comma.
    export FIRST_FRAME_T0="${EPOCHREALTIME/,/.}"
    exec "$program"
  ) >/dev/null 2>&1
}

launch "$bare" /dev/null  # warm the caches once, not counted
launch "$game" /dev/null
for _ in $(seq "$runs"); do
  launch "$bare" "$work/bare.txt"
  launch "$game" "$work/game.txt"
done

# The figures are written "0.5" whatever the locale the game runs in.
export LC_ALL=C
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v f="$2" '{ print $f }' "$1" | median; }

bare_ms=$(column "$work/bare.txt" 2); game_ms=$(column "$work/game.txt" 2)
bare_kib=$(column "$work/bare.txt" 4); game_kib=$(column "$work/game.txt" 4)
n_bare=$(wc -l <"$work/bare.txt"); n_game=$(wc -l <"$work/game.txt")

awk -v bm="$bare_ms" -v gm="$game_ms" -v bk="$bare_kib" -v gk="$game_kib" -v nb="$n_bare" -v ng="$n_game" 'BEGIN {
  printf "medians of %d bare-window and %d game runs, started alternately under Xvfb\n", nb, ng
  printf "%-28s %12s %12s %14s\n", "figure", "bare window", "game", "game vs bare"
  printf "%-28s %12.1f %12.1f %13.2fx\n", "first frame (ms after exec)", bm, gm, gm / bm
  printf "%-28s %12.1f %12.1f %+12.1f MiB\n", "VmHWM at 1 s (MiB)", bk / 1024, gk / 1024, (gk - bk) / 1024
}'
