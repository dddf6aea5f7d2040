#!/usr/bin/env bash
# Installs the built game into a scratch prefix, checks the desktop entry and
# the AppStream metadata with the desktop's own validators, and starts the
# installed launcher as a player would the first time.
# Usage: install_test.sh <build folder>
set -uo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# Where the launcher, the data and the manual page went depends on the
# layout (Debian's puts the launcher in games/ and the data in share/games),
# so they are read from the install's own list.
manifest="$build/install_manifest.txt"
installed() { grep -E "$1" "$manifest"; }
launcher="$(installed '/zorbatrix$' | grep -v '/zorbatrix/zorbatrix$')"
[ "$(wc -l <<<"$launcher")" -eq 1 ] && [ -x "$launcher" ] || fail "not one launcher installed: '$launcher'"
data="$(dirname "$(dirname "$(installed '/sounds/select\.wav$')")")"
[ -d "$data/sounds" ] && [ -d "$data/translations" ] || fail "no data folder with sounds and translations: '$data'"
share="$prefix/share"
desktop="$share/applications/example.zorba.zorbatrix.desktop"
metainfo="$share/metainfo/example.zorba.zorbatrix.metainfo.xml"

# Both validators must be silent about errors and warnings; infos are fine.
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
out="$(cd "$work" && appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli: $out"
if grep -qE '^(E|W):' <<<"$out"; then fail "appstreamcli says: $out"; fi

for size in 16 22 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/example.zorba.zorbatrix.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "no ${size}px icon: $(file "$icon")"
done
file "$share/icons/hicolor/scalable/apps/example.zorba.zorbatrix.svg" | grep -q "SVG Scalable Vector Graphics" || fail "no scalable icon"
grep -q '^Icon=example.zorba.zorbatrix$' "$desktop" || fail "the desktop entry names another icon"

# The program loads its sound player only from beside itself; without it the
# game starts as usual and simply stays silent, so nothing else would notice.
program="$(realpath "$(find "$prefix" -type f -path '*/zorbatrix/zorbatrix')")"
module="$(dirname "$program")/zorbatrix-sound.so"
if [ -f "$module" ]; then
  for entry in create play warm_up destroy; do
    nm -D --defined-only "$module" | grep -qw "zorbatrix_sound_$entry" ||
      fail "the sound module lacks zorbatrix_sound_$entry"
  done
else
  fail "no sound module beside the program ($module)"
fi

# Waits until the launcher has started the installed program and the game
# sleeps in its event loop with its window up: the start is over. Fails when
# it ends before that, or has not got there within 60 s.
started() {  # pid
  local state wchan
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || return 1
    if [ "$(readlink "/proc/$1/exe")" = "$program" ]; then
      wchan="$(cat "/proc/$1/wchan" 2>/dev/null)"
      state="$(sed 's/^.*) \(.\).*/\1/' "/proc/$1/stat" 2>/dev/null)"
      # A kernel that does not name where a process sleeps says 0.
      if [[ "$wchan" == *poll* ]] || { [ "$wchan" = 0 ] && [ "$state" = S ]; }; then return 0; fi
    fi
    sleep 0.1
  done
  return 1
}
# Starts the installed launcher in a fresh environment; the game's pid in $game.
start() {  # output file, then environment settings
  local out="$1"
  shift
  env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen "$@" "$launcher" >"$out" 2>&1 &
  game=$!
}
stop() { kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; }
# Why a start did not get as far as its event loop.
why_not() {
  if kill -0 "$game" 2>/dev/null; then echo "still starting after 60 s"; else wait "$game"; echo "it ended, status $?"; fi
}

# First start: the launcher makes the game folder, gives it the nine cues and
# the game keeps running until it is stopped.
home="$work/home"
mkdir -p "$home"
start "$work/out"
started "$game" || fail "the game did not start and keep running ($(why_not)): $(cat "$work/out")"
stop
[ ! -s "$work/out" ] || fail "the game printed: $(cat "$work/out")"
cues="$(find "$home/.local/share/zorbatrix" -name '*.wav' | wc -l)"
[ "$cues" -eq 9 ] || fail "the game folder holds $cues cues, not 9"

# The translations are installed, and the installed game finds them there:
# under a German desktop it has the German one open (mapped) once it has
# started.
for ts in "$(dirname "$0")"/../translations/zorbatrix_*.ts; do
  qm="$data/translations/$(basename "$ts" .ts).qm"
  [ -s "$qm" ] || fail "no translation $qm"
done
start /dev/null LANGUAGE=de
mapped=""
# A busy machine may take seconds to start it.
for _ in $(seq 600); do
  mapped="$(grep -oF "$data/translations/zorbatrix_de.qm" "/proc/$game/maps" 2>/dev/null | head -n 1)"
  [ -n "$mapped" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
stop
[ -n "$mapped" ] || fail "the installed game under LANGUAGE=de did not load its German translation"

# The installed sounds are not the player's: deleting the game folder to
# start afresh loses none of them, the next start brings them back.
installed="$(find "$data/sounds" -name '*.wav' | wc -l)"
[ "$installed" -eq 9 ] || fail "$data/sounds holds $installed cues, not 9"
rm -rf "$home/.local/share/zorbatrix"
start /dev/null
started "$game" || fail "the game did not start again ($(why_not))"
stop
cues="$(find "$home/.local/share/zorbatrix" -name '*.wav' | wc -l)"
[ "$cues" -eq 9 ] || fail "after deleting the game folder it holds $cues cues, not 9"

# The manual page comes along, plain: each distribution compresses its own.
page="$(installed '/man6/zorbatrix\.6$')"
grep -q '^\.TH ZORBATRIX 6' "$page" || fail "no manual page zorbatrix.6"
# Its keys filled in, and nothing for groff, man (as lintian runs it) or
# mandoc to say about it.
grep -q '^\.SH KEYS$' "$page" && ! grep -q '{{keys}}' "$page" || fail "the manual page has no keys"
# A build daemon's chroot may have none of them.
if command -v groff >/dev/null; then
  out="$(groff -man -ww -z "$page" 2>&1)"
  [ -z "$out" ] || fail "groff says about the manual page: $out"
fi
if command -v man >/dev/null; then
  out="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  [ -z "$out" ] || fail "man says about the manual page: $out"
fi
if command -v mandoc >/dev/null; then
  out="$(mandoc -Tlint "$page" 2>&1)"
  [ -z "$out" ] || fail "mandoc -Tlint says: $out"
fi
[ ! -e "$share/doc/zorbatrix" ] || fail "Debian's own files in share/doc/zorbatrix"

# The uninstall takes away everything the install made, the prefix folder
# included, and leaves the player's game folder as it is.
# (What the `uninstall` target runs, without a second ninja in the build tree.)
cmake -D manifest="$build/install_manifest.txt" -D made_folders="$build/install_folders.txt" \
  -P "$(dirname "$0")/../cmake/uninstall.cmake" >/dev/null || fail "the uninstall failed"
[ ! -e "$prefix" ] || fail "the uninstall left: $(find "$prefix" | head -n 5)"
[ -f "$home/.local/share/zorbatrix/select.wav" ] || fail "the uninstall touched the game folder"

[ "$failures" -eq 0 ] && echo "installed, validated and started"
exit $((failures > 0))
