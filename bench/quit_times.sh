#!/usr/bin/env bash
# How long the game takes to end once asked, and what it leaves running.
# Each run starts the game on a private X server with no session bus, deals
# a board (which opens the sound device), asks it to end (Ctrl+Q, or a
# signal), and times the end from that moment. Processes the game started
# (dbus-launch, dbus-daemon, pulseaudio, ...) are found by a mark in their
# environment, which they inherit, and counted once the game has ended.
#
#   bench/quit_times.sh [runs] [game] [sound]
#     runs   default 100
#     game   default the game built here (build-asan/ for the sanitizer build)
#     sound  none (default); null: a private PulseAudio server with a null sink;
#            mute: a sound server that takes the connection and never answers
#   QUIT_BY=key|term|mix chooses how the end is asked for (default mix).
# Fails when a run hung (10 s) or left a process behind; skipped (77)
# without Xvfb or xdotool.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-100}"
game="$(realpath "${2:-$here/build/src/shell/zorbatrix}")"
sound="${3:-none}"
quit_by="${QUIT_BY:-mix}"
hang_seconds=10

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "quit_times: skipped, $tool is missing"; exit 77; }
done
work="$(mktemp -d)"
pids=()
mark="ZORBATRIX_QUIT_RUN=$$"
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  kill_left >/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Every process whose environment holds this run's mark: "<pid> <name>".
left() {
  local env pid
  for env in $(grep -lzx "$mark" /proc/[0-9]*/environ 2>/dev/null); do
    pid="${env#/proc/}" && pid="${pid%/environ}"
    [ "$pid" = "$BASHPID" ] || echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null)"
  done
}
kill_left() { left | while read -r pid _; do kill -KILL "$pid" 2>/dev/null; done; }

# No reset as the last client goes: a game starting then would find no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SDL_AUDIODRIVER DBUS_SESSION_BUS_ADDRESS PULSE_SERVER
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

pulse=()
if [ "$sound" = null ]; then
  mkdir -p "$work/pulse-home"
  HOME="$work/pulse-home" XDG_RUNTIME_DIR="$work/pulse-home" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no -L "module-null-sink sink_name=quit_null" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -S "$work/pulse" ] && break; sleep 0.1; done
  pulse=(PULSE_SERVER="unix:$work/pulse")
elif [ "$sound" = mute ]; then
  python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
held = []
while True:
    held.append(server.accept()[0])
' "$work/mute" &
  pids+=($!)
  for _ in $(seq 50); do [ -S "$work/mute" ] && break; sleep 0.1; done
  pulse=(PULSE_SERVER="unix:$work/mute" SDL_AUDIODRIVER=pulseaudio)
fi

mkdir -p "$work/game" "$work/home"
# The cues built beside the game: build/src/shell/zorbatrix, build/sounds.
cp -f "$(dirname "$game")"/../../sounds/*.wav "$work/game/" 2>/dev/null

hung=0
left_behind=0
: >"$work/times"
for run in $(seq "$runs"); do
  how="$quit_by"
  [ "$how" = mix ] && { ((run % 2)) && how=key || how=term; }
  (cd "$work/game" && exec env "$mark" HOME="$work/home" "${pulse[@]}" "$game") >"$work/out" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Zorbatrix v' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "run $run: no window"; cat "$work/out"
    kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    continue
  fi
  xdotool windowfocus --sync "$window" 2>/dev/null
  # A new board opens the sound device; the end is asked for at some
  # moment of that, up to a second later.
  xdotool key --window "$window" --clearmodifiers F2 2>/dev/null || xdotool key F2
  sleep "0.$((RANDOM % 10))"
  start=$(date +%s%N)
  if [ "$how" = key ]; then
    xdotool windowfocus --sync "$window" key ctrl+q 2>/dev/null
  else
    kill -TERM "$pid"
  fi
  ended=0
  for _ in $(seq $((hang_seconds * 100))); do
    kill -0 "$pid" 2>/dev/null || { ended=1; break; }
    sleep 0.01
  done
  stop=$(date +%s%N)
  if [ "$ended" = 0 ]; then
    hung=$((hung + 1))
    echo "run $run ($how): still running ${hang_seconds} s after the end was asked for"
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  status=$?
  echo "$(((stop - start) / 1000000)) $how $status" >>"$work/times"
  sleep 0.2
  still="$(left)"
  if [ -n "$still" ]; then
    left_behind=$((left_behind + 1))
    echo "run $run ($how): left running: $(echo "$still" | awk '{ print $2 }' | sort | uniq -c | xargs)"
    kill_left
  fi
done

sort -n "$work/times" | awk -v runs="$runs" -v hung="$hung" -v left="$left_behind" '
  { t[NR] = $1; if ($1 > 1000) slow++ }
  END {
    printf "%d runs: %d hung, %d over a second, %d left processes behind\n", NR, hung, slow, left
    if (NR) printf "end after the ask: median %.2f s, slowest %.2f s\n", t[int((NR + 1) / 2)] / 1000, t[NR] / 1000
  }'
awk '{ print $2, $3 }' "$work/times" | sort | uniq -c | awk '{ printf "  %s by %s, status %s\n", $1, $2, $3 }'
[ "$hung" = 0 ] && [ "$left_behind" = 0 ]
