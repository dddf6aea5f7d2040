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

share="$prefix/share"
desktop="$share/applications/example.zorba.zorbatrix.desktop"
metainfo="$share/metainfo/example.zorba.zorbatrix.metainfo.xml"
# The data folder: share/zorbatrix, or share/games/zorbatrix in Debian's layout.
data="$(dirname "$(find "$share" -type d -name translations -path '*zorbatrix/translations' | head -n 1)")"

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
program="$(find "$prefix" -type f -path '*/zorbatrix/zorbatrix')"
module="$(dirname "$program")/zorbatrix-sound.so"
if [ -f "$module" ]; then
  for entry in create play warm_up destroy; do
    nm -D --defined-only "$module" | grep -qw "zorbatrix_sound_$entry" ||
      fail "the sound module lacks zorbatrix_sound_$entry"
  done
else
  fail "no sound module beside the program ($module)"
fi

# First start: the launcher makes the game folder, gives it the nine cues and
# the game keeps running until it is stopped. A sanitizer build on a busy
# machine has taken more than three seconds to get that far.
home="$work/home"
mkdir -p "$home"
start_for=10
env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen timeout "$start_for" "$prefix/bin/zorbatrix" >"$work/out" 2>&1
status=$?
[ "$status" -eq 124 ] || fail "the game did not keep running (status $status): $(cat "$work/out")"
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
env -i PATH="$PATH" HOME="$home" LANGUAGE=de QT_QPA_PLATFORM=offscreen "$prefix/bin/zorbatrix" >/dev/null 2>&1 &
game=$!
mapped=""
# A busy machine may take seconds to start it.
for _ in $(seq 150); do
  mapped="$(grep -oF "$data/translations/zorbatrix_de.qm" "/proc/$game/maps" 2>/dev/null | head -n 1)"
  [ -n "$mapped" ] && break
  sleep 0.1
done
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
[ -n "$mapped" ] || fail "the installed game under LANGUAGE=de did not load its German translation"

# The installed sounds are not the player's: deleting the game folder to
# start afresh loses none of them, the next start brings them back.
installed="$(find "$data/sounds" -name '*.wav' | wc -l)"
[ "$installed" -eq 9 ] || fail "$data/sounds holds $installed cues, not 9"
rm -rf "$home/.local/share/zorbatrix"
env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen timeout "$start_for" "$prefix/bin/zorbatrix" >/dev/null 2>&1
cues="$(find "$home/.local/share/zorbatrix" -name '*.wav' | wc -l)"
[ "$cues" -eq 9 ] || fail "after deleting the game folder it holds $cues cues, not 9"

# The manual page comes along, plain: each distribution compresses its own.
grep -q '^\.TH ZORBATRIX 6' "$share/man/man6/zorbatrix.6" || fail "no manual page zorbatrix.6"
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
