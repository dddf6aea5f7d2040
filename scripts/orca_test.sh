#!/usr/bin/env bash
# Plays a short game by keys with the Orca screen reader listening, on a
# virtual display with its own D-Bus session and accessibility bus, and
# checks what Orca said. Usage: scripts/orca_test.sh [game binary]
# Keeps Orca's log in build/orca-speech.log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$here/build/src/shell/zorbatrix}"
log="$here/build/orca-speech.log"

if [ "${ORCA_TEST_INSIDE:-}" != 1 ]; then
  for tool in Xvfb dbus-run-session orca xdotool; do
    command -v "$tool" >/dev/null || { echo "orca_test: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
  done
  export ORCA_TEST_INSIDE=1
  exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$game"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -ardelay 30000 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The accessibility bus, and everything told to use it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export GTK_MODULES=gail:atk-bridge QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
sleep 1

rm -f "$log"
orca --replace --debug-file="$log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.2; done

mkdir -p "$work/game"
(cd "$work/game" && exec "$game") >/dev/null 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Zorbatrix v' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "orca_test: the game's window never showed"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 2

said() { grep -a "SPEECH OUTPUT" "$log" 2>/dev/null || true; }
keys() { xdotool key --delay 15 "$@"; }
wait_for() {  # pattern, seconds
  for _ in $(seq $(($2 * 10))); do said | grep -qE "$1" && return 0; sleep 0.1; done
  return 1
}

keys F2
wait_for "New game" 10 || true
timeout 600 /usr/bin/python3 "$here/scripts/orca_play.py" "$log" Orca || echo "orca_test: the scripted game did not finish"
sleep 1

status=0
check() {  # what, pattern
  if said | grep -qE "$2"; then echo "ok: $1"; else echo "MISSING: $1 ($2)"; status=1; fi
}
check "a ball with its colour and place" "(red|green|blue|yellow|purple) ball, column [0-9]+, row [0-9]+"
check "the selection's worth" "[0-9]+ balls selected, worth [0-9]+"
check "the score after a removal" "Removed [0-9]+ balls for [0-9]+ points. Score [0-9]+"
check "the bomb" "Bomb at column [0-9]+, row [0-9]+"
check "the blast" "Bomb blast removed [0-9]+ balls?"
check "game over" "Game over! Score [0-9]+"
check "the name prompt" "please enter your name"
check "the recorded score" "Recorded Orca, rank 1"
# What Orca said, less its echo of each key.
said | sed "s/^.*SPEECH OUTPUT: '//; s/'{.*//; s/' {.*//" \
  | grep -avE '^(space|Down|Up|Left|Right|Home|End|Return|F2|[A-Za-z0-9]) ?$' > "$here/build/orca-speech.txt" || true
echo "orca_test: $(wc -l < "$here/build/orca-speech.txt") lines spoken, in build/orca-speech.txt"
exit $status
