#!/usr/bin/env bash
# A normal start on a real X server (Xvfb) prints nothing, even in a session
# without a runtime folder and on a machine without a sound card.
# Usage: quiet_console_test.sh <program>
set -uo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum timeout 4 "$program" >"$work/console" 2>&1
status=$?
if [ "$status" -ne 124 ]; then echo "FAIL: the game stopped by itself (status $status)"; cat "$work/console"; exit 1; fi
if [ -s "$work/console" ]; then echo "FAIL: the game printed:"; cat "$work/console"; exit 1; fi
echo "ran 4 s on Xvfb without a word"
