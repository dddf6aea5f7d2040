#!/usr/bin/env bash
# Starts the game on a virtual display with its own D-Bus session and
# accessibility bus, and reads every control's name off it as UI automation
# does (accessible_ids.py). Skipped (77) only when a program it needs is
# missing. Usage: accessible_ids_test.sh GAME QT_VERSION
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
game="$1" qt_version="$2"
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${ACCESSIBLE_IDS_INSIDE:-}" != 1 ]; then
  for tool in Xvfb dbus-run-session "$launcher"; do
    command -v "$tool" >/dev/null || { echo "accessible_ids: skipped, $tool is missing"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "accessible_ids: skipped, pyatspi is missing"; exit 77; }
  export ACCESSIBLE_IDS_INSIDE=1
  exec timeout --kill-after=10 120 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

. "$(dirname "${BASH_SOURCE[0]}")/../scripts/test_processes.sh"
start_display
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Once the bus is up, without starting another: the game asks for its address at start.
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done

mkdir -p "$work/game"
(cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 &
pids+=($!)
status=0
/usr/bin/python3 "$here/accessible_ids.py" "$qt_version" || status=$?
[ $status -eq 0 ] || { echo "accessible_ids: the game's output:"; tail -n 20 "$work/game.log"; }
exit $status
