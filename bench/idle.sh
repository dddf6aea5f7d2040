#!/usr/bin/env bash
# Idle cost of the game: a board is dealt, then nothing happens for a while;
# CPU time and wake-ups (context switches of every thread) are read from
# /proc over that while. Run twice: without any sound device, and with one
# (a private PulseAudio server with a null sink, the nearest thing to a sound
# card a machine without one has).
#
#   bench/idle.sh [seconds] [game]    (default 60 s; the game built here)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
settle_seconds=10  # the device, opened for the new board, closes after 5 s of quiet

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" >/dev/null
game="${2:-$here/build/src/shell/zorbatrix}"

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SDL_AUDIODRIVER

mkdir -p "$work/game"
cp -f "$here"/build/sounds/*.wav "$work/game/"

# Sums over every thread of the process: "<cpu ticks> <voluntary> <involuntary>".
sample() {
  local pid="$1" ticks switches
  ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  switches=$(cat /proc/"$pid"/task/*/status |
    awk '/^voluntary_ctxt_switches/ { v += $2 } /^nonvoluntary_ctxt_switches/ { n += $2 } END { print v, n }')
  echo "$ticks $switches"
}

# Per thread: "<tid> <name> <switches>".
thread_switches() {
  local pid="$1" task
  for task in /proc/"$pid"/task/*; do
    printf '%s %s %s\n' "${task##*/}" "$(tr ' ' '_' <"$task/comm")" \
      "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status")"
  done | sort
}

thread_names() { cat /proc/"$1"/task/*/comm | sort | uniq -c | awk '{ printf "%s%s x%d", (NR > 1 ? ", " : ""), $2, $1 }'; }

# Opens the menu over "Game" and chooses "New game", as a player would.
new_game() {
  local window x y
  window=$(xdotool search --sync --name '^Zorbatrix v' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$X y=$Y
  xdotool mousemove $((x + 20)) $((y + 9)); sleep 1
  xdotool mousemove $((x + 40)) $((y + 25)); sleep 0.3
  xdotool click 1; sleep 0.3
  xdotool mousemove $((x + 600)) $((y + 300))
}

measure() {
  local label="$1" pid before after
  shift
  (cd "$work/game" && exec env "$@" "$game") >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  new_game
  sleep 1
  echo "  $label, threads 1 s after the board was dealt: $(thread_names "$pid")"
  sleep $((settle_seconds - 1))
  echo "  $label, threads when the measuring starts: $(thread_names "$pid")"
  thread_switches "$pid" >"$work/threads.before"
  before=$(sample "$pid")
  sleep "$seconds"
  after=$(sample "$pid")
  thread_switches "$pid" >"$work/threads.after"
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  local hz
  hz=$(getconf CLK_TCK)
  read -r t0 _ <<<"$before"
  read -r t1 _ <<<"$after"
  # Threads that came meanwhile count from nothing.
  join -a2 -e 0 -o 0,2.2,1.3,2.3 "$work/threads.before" "$work/threads.after" >"$work/threads"
  awk -v l="$label" -v s="$seconds" -v hz="$hz" -v dt=$((t1 - t0)) '
    { wakes += $4 - $3; line[NR] = sprintf("    thread %-8s %-18s %8.2f wake-ups/s", $1, $2, ($4 - $3) / s) }
    END {
      printf "%-34s %8.2f%% %10.2f %10.2f\n", l, 100 * dt / hz / s, wakes / s, 2.0
      for (i = 1; i <= NR; ++i) print line[i]
    }' "$work/threads"
}

echo "a dealt board, then ${seconds} s of nothing (after ${settle_seconds} s to settle)"
printf "%-34s %9s %10s %10s\n" "sound" "CPU" "wake-ups/s" "Timer1/s"
measure "no sound device" PULSE_SERVER="unix:$work/no-such-server"

if command -v pulseaudio >/dev/null; then
  mkdir -p "$work/pulse-home"
  HOME="$work/pulse-home" XDG_RUNTIME_DIR="$work/pulse-home" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no -L "module-null-sink sink_name=idle_null" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -S "$work/pulse" ] && break; sleep 0.1; done
  measure "PulseAudio null sink" PULSE_SERVER="unix:$work/pulse"
else
  echo "with a sound device: not measured (pulseaudio is not installed)"
fi
