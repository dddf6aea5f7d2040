#!/usr/bin/env bash
# Started where no display can be opened, the game says so in one line and
# fails, instead of Qt's abort with its plugin advice; a missing window-system
# plugin is named with the package that brings it. What the command line
# asks that needs no window (--version, --help, a word the game refuses) is
# answered there too.
# Usage: no_display_test.sh <program> <version> <doc_texts>
set -uo pipefail
program="$1"
version="$2"
doc_texts="$3"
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

# Qt's window-system plugins as this machine has them.
plugins="$(dirname "$(find /usr/lib /usr/local/lib -path '*/qt6/plugins/platforms/libqoffscreen.so' -print -quit 2>/dev/null)")"
if [ -e "$plugins/libqwayland-generic.so" ] || [ -e "$plugins/libqwayland.so" ]; then
  echo "Qt's Wayland plugin is installed: its absence is not checked"
  # No compositor: the game's line alone, not the Wayland library's first.
  runtime="$(mktemp -d)"
  check "-platform wayland, no compositor" "cannot open the Wayland display wayland-0\$" \
    XDG_RUNTIME_DIR="$runtime" -- -platform wayland
  check "-platform wayland, no runtime folder" "cannot open the Wayland display wayland-0\$" \
    -u XDG_RUNTIME_DIR -- -platform wayland
  rmdir "$runtime"
else
  check "-platform wayland without Qt's Wayland plugin" \
    'cannot start: Qt.s window system plugin "wayland" is not installed; install the package qt6-wayland$' \
    DISPLAY=:97 -- -platform wayland
  check "QT_QPA_PLATFORM=wayland without Qt's Wayland plugin" \
    'cannot start: Qt.s window system plugin "wayland" is not installed; install the package qt6-wayland$' \
    WAYLAND_DISPLAY=wl-nonesuch QT_QPA_PLATFORM=wayland
fi
# Told of a folder of plugins, Qt looks there first, then in its own place.
empty="$(mktemp -d)"
check "a plugin folder without the plugin" "cannot start: Qt has no window system plugin \"nonesuch\" (looked for in $empty too)\$" \
  DISPLAY=:97 QT_QPA_PLATFORM_PLUGIN_PATH="$empty" -- -platform nonesuch
check "a plugin folder, the plugin's package not installed" \
  "cannot start: Qt.s window system plugin \"wayland-nonesuch\" is not installed (looked for in $empty too); install the package qt6-wayland\$" \
  DISPLAY=:97 -- -platformpluginpath "$empty" -platform wayland-nonesuch
rmdir "$empty"

# A usage or version that cannot be written is no success.
if "$program" --help >/dev/full 2>/dev/null; then fail "--help into a full disk: status 0"; fi
if "$program" --version >/dev/full 2>/dev/null; then fail "--version into a full disk: status 0"; fi

# run [VAR=value...] -- program arguments...: sets out, err and status.
run() {
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  local o e
  o="$(mktemp)"; e="$(mktemp)"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" timeout 20 "$program" "$@" >"$o" 2>"$e"
  status=$?
  out="$(cat "$o"; echo .)"; out="${out%.}"
  err="$(cat "$e"; echo .)"; err="${err%.}"
  rm -f "$o" "$e"
}

run -- --version
[ "$status" -eq 0 ] && [ "$out" = "zorbatrix $version"$'\n' ] && [ -z "$err" ] ||
  fail "--version: status $status, printed '$out', said '$err'"

# Each key of the game's list at the start of a line of the usage, in its order.
keys="$("$doc_texts" --keys | tail -n +3 | cut -d'|' -f2 | sed 's/^ //; s/ $//')"
[ "$(wc -l <<<"$keys")" -ge 10 ] || fail "doc_texts lists too few keys: $keys"
for option in -h --help; do
  run LANGUAGE=en -- "$option"
  [ "$status" -eq 0 ] && [ -z "$err" ] || fail "$option: status $status, said '$err'"
  grep -q '^  -h, --help ' <<<"$out" || fail "$option does not list -h, --help: $out"
  grep -q '^  --version ' <<<"$out" || fail "$option does not list --version: $out"
  # The key names end where two blanks begin.
  listed="$(sed -n '/^Keys:$/,$p' <<<"$out" | grep '^  [^ ]' | sed -E 's/^  //; s/  .*$//')"
  [ "$listed" = "$keys" ] || fail "$option lists the keys '$listed', not '$keys'"
done
# In the player's language, key names too.
run LANGUAGE=de LANG=C.UTF-8 -- --help
grep -q '^  Strg+Q ' <<<"$out" && ! grep -q 'Ctrl' <<<"$out" ||
  fail "--help under LANGUAGE=de does not name the keys in German: $out"

# A word the game does not take: one line naming it, status 2, no window
# (there is no display to open one on).
refused() {
  local what="$1" expected="$2"
  shift 2
  run "$@"
  [ "$status" -eq 2 ] || fail "$what: status $status, expected 2"
  [ -z "$out" ] || fail "$what: printed on stdout: $out"
  [ "$err" = "$expected"$'\n' ] || fail "$what: said '$err', not '$expected'"
}
refused "an unknown option" 'zorbatrix: unknown option "--frob"; see zorbatrix --help' -- --symbols --frob
refused "an unknown option after Qt's" 'zorbatrix: unknown option "-x"; see zorbatrix --help' \
  -- -platform offscreen -reverse -x
refused "a plain word" \
  'zorbatrix: unexpected word "HiScore.dat": the game takes options only; see zorbatrix --help' -- HiScore.dat
refused "an unknown option, even with --help" 'zorbatrix: unknown option "--frob"; see zorbatrix --help' \
  -- --help --frob
run LANGUAGE=de LANG=C.UTF-8 -- --frob
[ "$status" -eq 2 ] && grep -q '^zorbatrix: .*"--frob"' <<<"$err" && ! grep -q 'unknown option' <<<"$err" ||
  fail "an unknown option under LANGUAGE=de: status $status, said '$err'"

[ "$failures" -eq 0 ] && echo "no display: one clear line and status 1; the command line answered without a window"
exit $((failures > 0))
