#!/usr/bin/env bash
# SIGINT, SIGHUP and SIGTERM end the game, once its end has run, as the
# signal says: the shell sees 128 + the signal's number, so that a loop that
# starts the game stops on Ctrl+C. Each signal is sent once the game has
# taken it for its own (its handler shows in /proc), when a player could.
# Usage: signal_status_test.sh <program>
set -uo pipefail
program="$(realpath "$1")"
work="$(mktemp -d "${TMPDIR:-/tmp}/zorbatrix-signals-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir home
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Whether process $1 catches signal number $2.
catches() {
  local mask
  mask="$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)" || return 1
  [ -n "$mask" ] && (((0x$mask >> ($2 - 1)) & 1))
}

# Job control on: a game started in the background keeps SIGINT as a game
# started at a terminal has it, not ignored.
set -m
for name in INT HUP TERM; do
  number="$(kill -l "$name")"
  env HOME="$work/home" QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy \
    "$program" >"$name.out" 2>&1 &
  game=$!
  ready=0
  for _ in $(seq 300); do
    catches "$game" "$number" && { ready=1; break; }
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$ready" = 0 ]; then
    fail "SIG$name: the game never took the signal for its own"; cat "$name.out"
    kill -KILL "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    continue
  fi
  kill -s "$name" "$game"
  ended=0
  for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
  if [ "$ended" = 0 ]; then
    fail "SIG$name: the game still ran 10 s after one signal"
    kill -KILL "$game"
  fi
  wait "$game"
  status=$?
  if [ "$status" = $((128 + number)) ]; then
    echo "SIG$name: ended with status $status"
  else
    fail "SIG$name: status $status, expected $((128 + number))"; cat "$name.out"
  fi
done
exit "$failed"
