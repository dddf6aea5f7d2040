#!/usr/bin/env bash
# Plays the installed package in a chroot kept by chroot_install.sh, as an
# ordinary user would: a virtual display, a PulseAudio server whose only sink
# is a null sink, a new game, a few groups selected and removed by mouse
# clicks. Shows the stream as the sound server names it, and the loudness on
# the sink's monitor per 100 ms next to the click times: sound only just
# after a click. Needs root and the network (it installs the tools into the
# chroot). Not run by CI.
# Usage: scripts/chroot_play.sh <chroot with the package installed>
#   e.g. scripts/chroot_install.sh build-deb/zorbatrix_*.deb /tmp/zbx-root
#        scripts/chroot_play.sh /tmp/zbx-root
# Any release chroot_install.sh makes (ZORBATRIX_RELEASE=trixie for Debian 13).
set -euo pipefail
root="$(realpath "$1")"
[ -x "$root/usr/games/zorbatrix" ] || { echo "chroot_play.sh: no /usr/games/zorbatrix in $root" >&2; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/chroot_mounts.sh"
chroot_mount "$root"
trap 'chroot_unmount "$root"' EXIT

DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends \
  xvfb xdotool pulseaudio pulseaudio-utils >"$root/tmp/tools.log" 2>&1 ||
  { cat "$root/tmp/tools.log"; exit 1; }
chroot "$root" id player >/dev/null 2>&1 || chroot "$root" useradd -m player

# Everything below runs inside as the player; the recording is read back here.
chroot "$root" su - player -s /bin/bash -c 'bash -s' <<'INSIDE'
set -euo pipefail
export XDG_RUNTIME_DIR="/tmp/runtime-player" DISPLAY=:77
rm -rf "$XDG_RUNTIME_DIR" ~/play && mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir ~/play
cd ~/play
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
pulseaudio -n --daemonize=no --exit-idle-time=-1 -L "module-null-sink sink_name=cues" \
  -L module-native-protocol-unix >pulseaudio.log 2>&1 &
pids+=($!)
Xvfb :77 -screen 0 1024x768x24 -nolisten tcp >xvfb.log 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.2; done
pactl set-default-sink cues

/usr/games/zorbatrix >game.log 2>&1 &
pids+=($!)
window="$(timeout 20 xdotool search --sync --name '^Zorbatrix')"
parec -d cues.monitor --latency-msec=20 --format=s16le --rate=48000 --channels=2 >monitor.raw &
pids+=($!)
# The recording starts when the server says so, not when parec does: the
# first sample's time is the clock less what has arrived by then. The size is
# read before the clock: what arrives between the two can then only make a
# cue look later than it was, never earlier than its click.
until [ -s monitor.raw ]; do sleep 0.02; done
arrived="$(stat -c %s monitor.raw)"
echo "$(date +%s.%N) $arrived" >start
sleep 1.5

# A new game: F2 to the window under the pointer (no window manager here).
echo "$(date +%s.%N) F2 (new game)" >>clicks
xdotool mousemove --window "$window" 300 300 key F2
sleep 1.5
# The bottom row's balls, from the left: the field starts at (24, 40) in the
# window, the balls are 45 pixels square.
for column in 0 2 4; do
  x=$((24 + 2 + 22 + 45 * column)) y=$((40 + 2 + 499 + 22))
  for click in select remove; do
    echo "$(date +%s.%N) $click column $column" >>clicks
    xdotool mousemove --window "$window" "$x" "$y" click 1
    [ "$click" = remove ] || { [ -s sink-inputs ] || pactl list sink-inputs >sink-inputs; }
    sleep 2
  done
done
sleep 3
kill -INT "${pids[3]}"
sleep 0.5
echo "== the game's output (nothing expected)"
cat game.log
INSIDE

home="$root/home/player/play"
echo "== pactl list sink-inputs (while the cues play)"
grep -E 'Sink Input|application.name|media.name|media.role|application.process.binary' "$home/sink-inputs" ||
  { echo "no stream seen"; exit 1; }

echo "== RMS per 100 ms on the null sink's monitor (full scale 32768)"
python3 - "$home" <<'PY'
import array, sys
home = sys.argv[1]
clock, arrived = open(f"{home}/start").read().split()
start = float(clock) - int(arrived) / (48000 * 2 * 2)
clicks = [(float(t) - start, " ".join(rest)) for t, *rest in (l.split() for l in open(f"{home}/clicks"))]
samples = array.array("h", open(f"{home}/monitor.raw", "rb").read())
window = 48000 * 2 // 10  # 100 ms of stereo frames
quiet, loud = [], []
for i in range(len(samples) // window):
    chunk = samples[i * window:(i + 1) * window]
    rms = (sum(s * s for s in chunk) / len(chunk)) ** 0.5
    t = i / 10
    after = [c for c in clicks if 0 <= t + 0.1 - c[0] <= 1.0]
    (loud if rms > 1 else quiet).append((t, rms, after))
for t, rms, _ in loud:
    near = [f"{name} at {c:.2f}s" for c, name in clicks if 0 <= t + 0.1 - c <= 1.0]
    print(f"{t:6.1f}s  RMS {rms:8.1f}  after: {', '.join(near) or 'NO CLICK'}")
print(f"{len(loud)} windows with sound, {len(quiet)} silent (max RMS {max((r for _, r, _ in quiet), default=0):.2f})")
print("clicks: " + "; ".join(f"{name} {c:.2f}s" for c, name in clicks))
stray = [t for t, _, after in loud if not after]
sys.exit(1 if stray or not loud else 0)
PY
