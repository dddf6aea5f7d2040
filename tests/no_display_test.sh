#!/usr/bin/env bash
# Started where no display can be opened, the game says so in one line and
# fails, instead of Qt's abort with its plugin advice.
# Usage: no_display_test.sh <program>
set -uo pipefail
program="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check WHAT EXPECTED [VAR=value...] [-- program arguments...]
check() {
  local what="$1" expected="$2"
  shift 2
  local vars=() out err status
  while [ $# -gt 0 ] && [ "$1" != -- ]; do vars+=("$1"); shift; done
  [ $# -eq 0 ] || shift
  out="$(mktemp)"; err="$(mktemp)"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" timeout 20 "$program" "$@" >"$out" 2>"$err"
  status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status, expected 1"
  [ ! -s "$out" ] || fail "$what: printed on stdout: $(cat "$out")"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "$what: not one line on stderr: $(cat "$err")"
  grep -q "^zorbatrix: $expected" "$err" || fail "$what: unclear: $(cat "$err")"
  rm -f "$out" "$err"
}

check "no display at all" "no display to open"
check "a display that is not there" "cannot open the display :97" DISPLAY=:97
# What the command line asked for is what failed, not what DISPLAY says.
check "-display on the command line" "cannot open the display :98" DISPLAY=:97 -- -display :98
check "a window system Qt does not have" 'cannot start: Qt has no window system plugin "nonesuch"' DISPLAY=:97 -- \
  -platform nonesuch

# A usage that cannot be written is no success.
if "$program" --help >/dev/full 2>/dev/null; then fail "--help into a full disk: status 0"; fi

[ "$failures" -eq 0 ] && echo "no display: one clear line and status 1"
exit $((failures > 0))
