#!/usr/bin/env bash
# Plays a short game by keys with the Orca screen reader listening, on a
# virtual display with its own D-Bus session and accessibility bus, and
# checks what Orca said.
#   scripts/orca_test.sh [language] [game binary]
# The language (en, the default, or one of translations/) is the desktop's:
# the game and Orca speak it, and the sentences checked are the game's in it,
# read from its .ts file. Keeps Orca's log in build/orca-speech.log (for
# another language build/orca-speech-<language>.log).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
language="${1:-en}"
game="${2:-$here/build/src/shell/zorbatrix}"
suffix=""
if [ "$language" != en ]; then
  suffix="-$language"
  [ -f "$here/translations/zorbatrix_$language.ts" ] || { echo "orca_test: the game has no language $language"; exit 1; }
  # A German desktop: de_DE.UTF-8 (scripts/setup.sh makes the locale).
  export LANG="${language}_${language^^}.UTF-8" LANGUAGE="$language"
  unset LC_ALL LC_MESSAGES
fi
log="$here/build/orca-speech$suffix.log"

if [ "${ORCA_TEST_INSIDE:-}" != 1 ]; then
  for tool in Xvfb dbus-run-session orca xdotool pulseaudio; do
    command -v "$tool" >/dev/null || { echo "orca_test: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
  done
  export ORCA_TEST_INSIDE=1
  # Everything within a bound, so a stuck screen reader fails the run instead of hanging it.
  limit="${ORCA_TEST_SECONDS:-300}"
  started=$SECONDS
  status=0
  # timeout runs it all in a process group of its own: whatever is left of
  # it afterwards (a service the session bus started) ends with it.
  timeout --kill-after=10 "$limit" dbus-run-session -- bash "${BASH_SOURCE[0]}" "$language" "$game" &
  group=$!
  wait $group || status=$?
  kill -- -$group 2>/dev/null || true
  echo "orca_test: $((SECONDS - started)) s"
  if [ $status -ne 0 ]; then
    [ $status -eq 124 ] && echo "orca_test: FAILED, not done within $limit s"
    echo "orca_test: FAILED; the end of Orca's log ($log):"
    tail -n 40 "$log" 2>/dev/null || true
  fi
  exit $status
fi

. "$here/scripts/test_processes.sh"
start_display -ardelay 30000

# The accessibility bus, and everything told to use it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export GTK_MODULES=gail:atk-bridge QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Orca speaks through the speech server, started here with a configuration
# and a socket of its own rather than by Orca, so that it ends with the
# test. Its synthesiser, where one is installed, plays into a sound device
# of its own, a PulseAudio null sink; where none is, a silent one stands in
# (the server's fallback would play a recorded warning for every sentence).
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no -L "module-null-sink sink_name=speech" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse" >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$work/pulse" ] && break; sleep 0.1; done
export PULSE_SERVER="unix:$work/pulse"
if command -v speech-dispatcher >/dev/null; then
  speechd="$work/speechd" socket="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
  mkdir -p "$speechd/modules" "$(dirname "$socket")"
  # The server's output modules, where this release keeps them.
  modules=""
  for folder in /usr/lib/speech-dispatcher-modules /usr/lib/*/speech-dispatcher-modules; do
    [ -x "$folder/sd_generic" ] && modules="$folder"
  done
  if [ -n "$modules" ] && [ -x "$modules/sd_espeak-ng" ]; then
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd/modules/"
    module='"espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' synthesiser=espeak-ng
  else
    # A command that reads the text: speech-dispatcher 0.12's generic module
    # dies on one that ignores it.
    printf '%s\n' "GenericExecuteSynth \"echo \\'\$DATA\\' >/dev/null\"" 'AddVoice "en" "MALE1" "silent"' \
      >"$speechd/modules/silent.conf"
    module='"silent" "sd_generic" "silent.conf"' synthesiser=none
    # speech-dispatcher 0.12 also starts an espeak-ng module of its own as a
    # fallback, configured or not; where none is installed it waits on the
    # missing one for good and never opens its socket. The test's own module
    # folder gives it the server's dummy module under that name.
    if [ -n "$modules" ]; then
      mkdir "$work/speechd-modules"
      ln -s "$modules"/sd_* "$work/speechd-modules/"
      ln -s "$modules/sd_dummy" "$work/speechd-modules/sd_espeak-ng"
      modules="$work/speechd-modules"
    fi
  fi
  module_folder=()
  [ -n "$modules" ] && module_folder=(--module-dir "$modules")
  printf '%s\n' 'LogLevel 3' 'AudioOutputMethod "pulse"' "AddModule $module" >"$speechd/speechd.conf"
  echo "orca_test: the speech server's synthesiser: $synthesiser"
  export SPEECHD_ADDRESS="unix_socket:$socket"
  speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" --log-dir "$work/speechd-log" \
    --pid-file "$work/speechd.pid" --communication-method unix_socket --socket-path "$socket" "${module_folder[@]}" \
    >/dev/null 2>&1 &
  pids+=($!)
  # Orca finding no server at its start would start one of its own
  # (speech-dispatcher --spawn), with the system's configuration and outside
  # this test, where it outlives it. This server opens its socket only once
  # its modules are up, which on a loaded machine takes seconds.
  for _ in $(seq 300); do [ -S "$socket" ] && break; sleep 0.1; done
  [ -S "$socket" ] || { echo "orca_test: the speech server never opened its socket"; exit 1; }
fi

# Orca writes its log through a buffer, so a spoken line could wait there for
# seconds; its own customizations hook makes every line reach the file at once.
mkdir -p "$XDG_DATA_HOME/orca"
echo 'import orca.debug; orca.debug.debugFile and orca.debug.debugFile.reconfigure(line_buffering=True)' \
  > "$XDG_DATA_HOME/orca/orca-customizations.py"
# Orca now and then stalls while it starts, before it sets up speech, and
# then says nothing at all: one that has not spoken within 30 s is stopped
# and started afresh, three times at most.
orca_speaks() { grep -q "SPEECH OUTPUT" "$log" 2>/dev/null; }
for attempt in 1 2 3; do
  rm -f "$log"
  # Never --replace: it kills every other Orca of this user, another run's too.
  orca --debug-file="$log" >/dev/null 2>&1 &
  orca_pid=$!
  for _ in $(seq 150); do orca_speaks && break; sleep 0.2; done
  if orca_speaks; then pids+=("$orca_pid"); break; fi
  echo "orca_test: Orca said nothing within 30 s of its start ($attempt of 3)"
  stop_tree "$orca_pid"
  wait "$orca_pid" 2>/dev/null || true
done
orca_speaks || { echo "orca_test: Orca never spoke"; exit 1; }

mkdir -p "$work/game"
(cd "$work/game" && exec "$game") >"$here/build/orca-game$suffix.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Zorbatrix v' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "orca_test: the game's window never showed"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true

said() { grep -a "SPEECH OUTPUT" "$log" 2>/dev/null || true; }
# Keys go to the game once Orca has said its window's title: Orca follows the focus by then.
for _ in $(seq 100); do said | grep -q "SPEECH OUTPUT: 'Zorbatrix v" && break; sleep 0.2; done
keys() { xdotool key --delay 15 "$@"; }
# What Orca said (the log's lines given), each utterance on a line, less its echo of each key.
utterances() {
  sed "s/^.*SPEECH OUTPUT: '//; s/'{.*//; s/' {.*//" \
    | grep -aivE '^(space|Leerzeichen|Down|Up|Left|Right|Home|End|Return|Enter|Escape|Umschalt links|Shift_L|F1|F2|[A-Za-z0-9]) ?$' || true
}
# The checks look at what Orca said past its first $from lines.
from=0
# Whether Orca said one of the game's English sentences, in the language;
# %1, %2, ... are numbers, or the values given after the sentence.
says() {  # sentence [value...]
  said | tail -n +$((from + 1)) > "$work/said"
  /usr/bin/python3 "$here/scripts/spoken_texts.py" "$here/translations" "$language" "$work/said" "$@" >/dev/null
}
# Waits a little, within a bound, for Orca to say it.
comes() {  # sentence [value...]
  for _ in $(seq 20); do says "$@" && return 0; sleep 0.25; done
  return 1
}
# Whether Orca said a text over several lines, as it reads a wrapped
# paragraph line by line; a bomb of the game behind may have its say between.
says_across_lines() {  # text
  said | tail -n +$((from + 1)) | utterances | /usr/bin/python3 -c '
import re, sys
sys.path.insert(0, sys.argv[1])
from spoken_texts import Spoken
spoken = Spoken(sys.argv[2], sys.argv[3])
aside = re.compile("|".join(spoken.pattern(s) for s in ("Bomb at column %1, row %2.",
                                                        "The bomb at column %1, row %2 went out.")))
text = " ".join(line.strip() for line in sys.stdin if not aside.search(line))
sys.exit(0 if re.search(spoken.pattern(sys.argv[4]), text) else 1)
' "$here/scripts" "$here/translations" "$language" "$1"
}
spoken_lines() { said | wc -l; }
# A key, then Orca's answer to it: something new said, then a quarter of a
# second without more (each within a bound).
answered() {  # key...
  local before after
  before=$(spoken_lines)
  keys "$@"
  for _ in $(seq 50); do [ "$(spoken_lines)" -gt "$before" ] && break; sleep 0.1; done
  after=$(spoken_lines)
  [ "$after" -gt "$before" ] || return 1
  for _ in $(seq 20); do
    sleep 0.25
    before=$after after=$(spoken_lines)
    [ "$after" = "$before" ] && break
  done
}

keys F2
for _ in $(seq 20); do says "New game. Score 0." && break; sleep 0.5; done
timeout 240 /usr/bin/python3 "$here/scripts/orca_play.py" "$log" Orca "$language" ||
  echo "orca_test: the scripted game did not finish"
# The last sentence of the game, the recorded score, may still be on its way.
for _ in $(seq 20); do says "Recorded %1, rank %2, %3 points." Orca 1 && break; sleep 0.5; done

status=0
check() {  # what, then one or more sentences, each with its values after a "--"
  local what="$1" found=0
  shift
  while [ $# -gt 0 ]; do
    local sentence=("$1")
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do sentence+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    says "${sentence[@]}" && found=1
  done
  if [ $found = 1 ]; then echo "ok: $what"; else echo "MISSING: $what"; status=1; fi
}
check "a ball with its colour and place" "red ball, column %1, row %2" -- "green ball, column %1, row %2" -- \
  "blue ball, column %1, row %2" -- "yellow ball, column %1, row %2" -- "purple ball, column %1, row %2"
check "the selection's worth" "%n balls selected, worth %1."
check "the score after a removal" "Removed %n balls for %1 points. Score %2."
check "the bomb" "Bomb at column %1, row %2."
check "the blast" "Bomb blast removed %n balls, %1 points. Score %2." -- "Bomb blast removed %n balls. Score %1."
check "game over" "Game over! Score %1."
check "the name prompt" "A high score: please enter your name and press Enter."
check "the recorded score" "Recorded %1, rank %2, %3 points." Orca 1

# The table as a player reads it after the game: Orca's flat review (the
# numeric keypad's, NumLock off) from the window's top, line by line down to
# the row with the recorded score, then the row after it and back.
read -r rank points < <(said | /usr/bin/python3 -c '
import sys
sys.path.insert(0, sys.argv[1])
from spoken_texts import Spoken
spoken = Spoken(sys.argv[2], sys.argv[3])
for line in sys.stdin:
    got = spoken.values("Recorded %1, rank %2, %3 points.", line, {"1": "Orca"})
    if got:
        print(got["2"], got["3"])
        break
' "$here/scripts" "$here/translations" "$language") || true
if [ -n "${rank:-}" ]; then
  from=$(spoken_lines)
  answered Insert+KP_Home || true
  for _ in $(seq 40); do
    says "%1, %2, %3 points" "$rank" Orca "$points" && break
    answered KP_Page_Up || break
  done
  check "the table's row with the recorded score, in flat review" "%1, %2, %3 points" "$rank" Orca "$points"
  from=$(spoken_lines)
  answered KP_Page_Up && comes "%1, no entry yet" $((rank + 1)) || true
  check "the next row, empty" "%1, no entry yet" $((rank + 1))
  from=$(spoken_lines)
  answered KP_Home && comes "%1, %2, %3 points" "$rank" Orca "$points" || true
  check "back to the recorded score's row" "%1, %2, %3 points" "$rank" Orca "$points"
else
  echo "MISSING: the table's rows, for the score was not recorded"
  status=1
fi

# The How-to-play window: Orca says its title as it opens, then, with the
# caret going down the text, each line.
from=$(spoken_lines)
keys F1
for _ in $(seq 50); do says "How to play" && break; sleep 0.2; done
check "the How-to-play window's title" "How to play"
comes "The aim" || true
for _ in 1 2 3 4; do answered Down || true; done
check "the first heading of How to play" "The aim"
if says_across_lines "Clear the field of coloured balls. Balls of one colour that touch left, right, above or below make a group."; then
  echo "ok: the first paragraph of How to play, line by line"
else
  echo "MISSING: the first paragraph of How to play, line by line"
  status=1
fi
help_window=$(xdotool getwindowfocus 2>/dev/null || true)
keys Escape
for _ in $(seq 50); do
  xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$help_window" || break
  sleep 0.1
done
if [ -n "$help_window" ] && ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$help_window"; then
  echo "ok: Escape puts the How-to-play window away"
else
  echo "MISSING: Escape putting the How-to-play window away"
  status=1
fi
from=0

said | utterances > "$here/build/orca-speech$suffix.txt"
echo "orca_test: $(wc -l < "$here/build/orca-speech$suffix.txt") lines spoken, in build/orca-speech$suffix.txt"
exit $status
