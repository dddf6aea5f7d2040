#!/usr/bin/env bash
# Two real games in one folder each record a name: one after the other in
# either order, and both at once while a third party holds the save lock.
# Every entry must reach the file, the later save must show both, and a
# fresh start must show both. A save that fails says so once on stderr and
# in the window. Argument: the score_player program.
set -euo pipefail
player=$1
export QT_QPA_PLATFORM=offscreen
top=$(mktemp -d "${TMPDIR:-/tmp}/zorbatrix-two-games-XXXXXX")
trap 'rm -rf "$top"' EXIT
failed=0

fail() { echo "FAILED: $*" >&2; failed=1; }
wait_for() { for _ in $(seq 600); do [ -e "$1" ] && return 0; sleep 0.1; done; echo "no $1" >&2; return 1; }
shows() { grep -qx "$2" "$1"; }

# Starts Ann and Bob in a fresh folder and waits until both stand at their name entry.
start_both() {
  cd "$(mktemp -d "$top/XXXXXX")"
  "$player" Ann >Ann.out 2>Ann.err & ann=$!
  "$player" Bob >Bob.out 2>Bob.err & bob=$!
  wait_for Ann.ready && wait_for Bob.ready
}

shows_both() { shows "$1" Ann && shows "$1" Bob; }

both_kept() {  # what: the order tried; last: the one that saved last, if known
  local what=$1 last=${2:-}
  "$player" >fresh.out 2>fresh.err
  shows_both fresh.out || fail "$what: a fresh start does not show both"
  if [ -n "$last" ]; then
    shows_both "$last.out" || fail "$what: $last's table after its save does not show both"
  else
    shows_both Ann.out || shows_both Bob.out || fail "$what: neither table after its save shows both"
  fi
  if grep -h "could not be saved" Ann.err Bob.err; then fail "$what: a save failed"; fi
}

for order in "Ann Bob" "Bob Ann"; do
  start_both
  for name in $order; do
    touch "$name.go"
    if [ "$name" = Ann ]; then wait "$ann"; else wait "$bob"; fi
  done
  both_kept "$order" "${order#* }"
done

# Both press Enter while the lock is held elsewhere: neither may write
# until it is let go, not at once nor in the ten or so tries of the second
# the lock is then held on.
start_both
exec 9>HiScore.dat.lock
flock 9
touch Ann.go Bob.go
wait_for Ann.waiting && wait_for Bob.waiting || fail "held lock: a game did not find it held"
sleep 1
kill -0 "$ann" 2>/dev/null && kill -0 "$bob" 2>/dev/null || fail "held lock: a game did not wait for it"
[ ! -e HiScore.dat ] || fail "held lock: the file was written while the lock was held"
exec 9>&-
wait "$ann"
wait "$bob"
both_kept "held lock"

# Three games press Enter at once, round after round, while the lock file
# cannot be taken: a link, or a file with mode 000 that the players cannot
# open (run as nobody when the test runs as root, who opens anything).
# Every entry must reach the file.
rounds=${ZORBATRIX_RACE_ROUNDS:-20}
chmod 755 "$top"
# A copy of the player that nobody can reach wherever the clone lives (/root
# is closed to others).
racer="$top/score_player"
cp "$player" "$racer"
chmod 755 "$racer"
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent "$@"; }
race() {  # kind: link or mode000
  local kind=$1 lost=0 round name
  for round in $(seq "$rounds"); do
    cd "$(mktemp -d "$top/XXXXXX")"
    chmod 1777 .
    local run=()
    if [ "$kind" = link ]; then
      ln -s elsewhere.lock HiScore.dat.lock
    else
      : >HiScore.dat.lock
      chmod 000 HiScore.dat.lock
      # Root opens any file; run by anyone else the mode is felt as it is.
      [ "$(id -u)" != 0 ] || run=(as_nobody)
    fi
    local pids=()
    for name in Ann Bob Cy; do
      "${run[@]}" "$racer" "$name" >"$name.out" 2>"$name.err" & pids+=($!)
    done
    for name in Ann Bob Cy; do wait_for "$name.ready"; done
    touch go
    for pid in "${pids[@]}"; do wait "$pid" || fail "$kind round $round: a game ended badly"; done
    "${run[@]}" "$racer" >fresh.out 2>fresh.err
    for name in Ann Bob Cy; do shows fresh.out "$name" || lost=$((lost + 1)); done
  done
  echo "three games at once, lock file $kind: $lost entries lost in $rounds rounds"
  [ "$lost" = 0 ] || fail "lock file $kind: $lost entries lost"
}
race link
race mode000

# A save that cannot be made: one line on stderr, one message in the window.
cd "$(mktemp -d "$top/XXXXXX")"
mkdir HiScore.dat
touch Cy.go
"$player" Cy >Cy.out 2>Cy.err
[ "$(grep -c "^zorbatrix: the score could not be saved: " Cy.err)" = 1 ] || fail "failed save: not one line on stderr"
[ "$(grep -c "^told: " Cy.out)" = 1 ] || fail "failed save: the window did not say so once"
shows Cy.out Cy || fail "failed save: the entry left the table in memory"

[ "$failed" = 0 ] && echo "two games: every entry kept"
exit "$failed"
