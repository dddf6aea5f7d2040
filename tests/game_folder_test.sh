#!/usr/bin/env bash
# Where run.sh and the installed launcher put the game folder, and that they
# never replace a sound the player put there.
# Usage: game_folder_test.sh <scripts/game_folder.sh>
set -uo pipefail
functions="$(readlink -f "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs one function of the file in a clean environment: folder_of <env...> -- <function> [args]
in_clean_env() {
  local vars=()
  while [ "$1" != "--" ]; do vars+=("$1"); shift; done
  shift
  env -i PATH="$PATH" "${vars[@]}" sh -c '. "$0"; "$@"' "$functions" "$@"
}

own_home="$(getent passwd "$(id -u)" | cut -d: -f6)"

# ---- where the folder goes: HOME, XDG_DATA_HOME and the user database
while IFS='|' read -r what vars expected; do
  # shellcheck disable=SC2086  # the cases' variables split on blanks on purpose
  got="$(in_clean_env $vars -- zorbatrix_game_folder)"
  [ "$got" = "$expected" ] || fail "$what: got '$got', expected '$expected'"
done <<CASES
home|HOME=/home/ann|/home/ann/.local/share/zorbatrix
data home|HOME=/home/ann XDG_DATA_HOME=/data/ann|/data/ann/zorbatrix
data home with a trailing slash|HOME=/home/ann XDG_DATA_HOME=/data/ann/|/data/ann/zorbatrix
relative data home is ignored|HOME=/home/ann XDG_DATA_HOME=data|/home/ann/.local/share/zorbatrix
empty home asks the user database|HOME=|$own_home/.local/share/zorbatrix
unset home asks the user database||$own_home/.local/share/zorbatrix
root as home asks the user database|HOME=/|$own_home/.local/share/zorbatrix
relative home asks the user database|HOME=ann|$own_home/.local/share/zorbatrix
CASES

got="$(in_clean_env HOME= -- eval 'zorbatrix_settle_home; echo "$HOME"')"
[ "$got" = "$own_home" ] || fail "an empty HOME is settled to '$own_home', got '$got'"

# ---- a user the database does not know, with no HOME: a clear failure, no folder at the root
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  stranger=54321
  getent passwd "$stranger" >/dev/null && fail "uid $stranger exists; pick another"
  chmod 755 "$work"
  # A copy the stranger can read wherever the clone lives (/root is closed to others).
  install -m 644 "$functions" "$work/game_folder.sh"
  out="$(cd "$work" && env -i PATH="$PATH" HOME= setpriv --reuid "$stranger" --regid "$stranger" --clear-groups \
         sh -c '. "$0"; zorbatrix_prepare_folder /nonexistent' "$work/game_folder.sh" 2>&1)"
  status=$?
  [ "$status" -ne 0 ] || fail "a user without home must fail, got status 0 and '$out'"
  [[ "$out" == "zorbatrix: cannot find your home folder"* ]] || fail "unclear message: '$out'"
  [ ! -e /.local/share/zorbatrix ] || fail "a game folder was made at the root"
else
  echo "SKIP: the unknown-user case needs root and setpriv"
fi

# ---- the cues: copied when missing, a player's own sound kept
cues="$work/cues"
mkdir -p "$cues"
for name in select wrong boem; do echo "game $name" > "$cues/$name.wav"; done
home="$work/home"
folder="$home/.local/share/zorbatrix"
mkdir -p "$folder"
echo "player's select" > "$folder/select.wav"
ln -s /nowhere "$folder/wrong.wav"  # even a dangling link is the player's choice
got="$(in_clean_env HOME="$home" -- zorbatrix_prepare_folder "$cues")"
[ "$got" = "$folder" ] || fail "prepare printed '$got', expected '$folder'"
[ "$(cat "$folder/select.wav")" = "player's select" ] || fail "the player's select.wav was replaced"
[ "$(readlink "$folder/wrong.wav")" = /nowhere ] || fail "the player's wrong.wav link was replaced"
[ "$(cat "$folder/boem.wav" 2>/dev/null)" = "game boem" ] || fail "the missing boem.wav was not copied"
leftovers="$(find "$folder" -name '*.part.*')"
[ -z "$leftovers" ] || fail "copies left behind: $leftovers"

# A first start makes the folder with every cue.
got="$(in_clean_env HOME="$work/new" -- zorbatrix_prepare_folder "$cues")"
for name in select wrong boem; do
  [ -f "$got/$name.wav" ] || fail "first start: $name.wav missing in '$got'"
done

[ "$failures" -eq 0 ] && echo "all game folder checks passed"
exit $((failures > 0))
