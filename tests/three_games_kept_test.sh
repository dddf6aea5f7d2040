#!/usr/bin/env bash
# Three real games in one folder record a name while a fourth process holds
# the save locks, then end: one by Exit, one by SIGTERM, one by SIGKILL
# after it said its entry is kept. The locks are let go after 1 s, after
# 10 s, or only once all three have ended. Each game must end promptly, and
# afterwards every entry must be in the file, once each.
# Arguments: the score_player program, then the hold times to try
# (seconds, or "end"); by default 1 10 end.
set -euo pipefail
player=$1
shift
if [ $# -gt 0 ]; then holds=("$@"); else holds=(1 10 end); fi
export QT_QPA_PLATFORM=offscreen
top=$(mktemp -d "${TMPDIR:-/tmp}/zorbatrix-three-games-XXXXXX")
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$top"' EXIT
failed=0
names=(Ann Bob Cy)

fail() { echo "FAILED: $*" >&2; failed=1; }
wait_for() { for _ in $(seq 600); do [ -e "$1" ] && return 0; sleep 0.1; done; echo "no $1" >&2; return 1; }
milliseconds() { date +%s%3N; }

for hold in "${holds[@]}"; do
  cd "$(mktemp -d "$top/XXXXXX")"
  declare -A pid=()
  for name in "${names[@]}"; do
    "$player" "$name" --linger >"$name.out" 2>"$name.err" &
    pid[$name]=$!
  done
  for name in "${names[@]}"; do wait_for "$name.ready"; done

  # The fourth process: the folder's lock and the lock file's, as a game takes them.
  (
    exec 8<. 9>HiScore.dat.lock
    flock 8
    flock 9
    touch held
    if [ "$hold" = end ]; then
      while [ ! -e all.ended ]; do sleep 0.05; done
    else
      sleep "$hold"
    fi
  ) &
  holder=$!
  wait_for held
  held_from=$(milliseconds)
  touch go
  for name in "${names[@]}"; do wait_for "$name.told"; done

  # Ann chooses Exit, Bob's session ends, Cy's game is killed.
  touch Ann.end
  kill -TERM "${pid[Bob]}"
  kill -KILL "${pid[Cy]}"
  for name in "${names[@]}"; do
    started=$(milliseconds)
    status=0
    wait "${pid[$name]}" || status=$?
    took=$(($(milliseconds) - started))
    case $name in
      Cy) [ "$status" = 137 ] || fail "hold $hold: Cy was not killed ($status)" ;;
      *) [ "$status" = 0 ] || fail "hold $hold: $name ended with status $status" ;;
    esac
    [ "$took" -lt 3000 ] || fail "hold $hold: $name took $took ms to end"
  done
  ended_after=$(($(milliseconds) - held_from))
  touch all.ended
  wait "$holder"
  holder=

  told=$(cat Ann.told Bob.told Cy.told | sort | uniq -c | tr -s ' ' | paste -sd, -)
  # A fresh start takes in what waits beside the file; a second one shows
  # that nothing came in twice.
  "$player" >fresh.out 2>fresh.err
  "$player" >again.out 2>again.err
  for name in "${names[@]}"; do
    for shown in fresh.out again.out; do
      count=$(grep -cx "$name" "$shown" || true)
      [ "$count" = 1 ] || fail "hold $hold: $name shown $count times by $shown"
    done
  done
  kept=$(find . -maxdepth 1 -name 'HiScore.dat.kept-*' | wc -l)
  [ "$kept" = 0 ] || fail "hold $hold: $kept kept files left"
  echo "hold $hold: told${told}; all three ended ${ended_after} ms after the hold began; entries once each: $(grep -cxE 'Ann|Bob|Cy' again.out)/3"
done

[ "$failed" = 0 ] && echo "three games: every entry kept, once"
exit "$failed"
