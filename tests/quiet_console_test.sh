#!/usr/bin/env bash
# A normal start on a real X server (Xvfb) prints nothing, even in a session
# without a runtime folder and on a machine without a sound card, and under
# any locale: the caller's, none at all, C, POSIX, or one that is not generated.
# Each start is watched until its window has been drawn, which is the end of
# the start: after it Qt's notices no longer reach the console, and the sound
# device opens only once a board is dealt. Skipped (77) without Xvfb,
# xvfb-run or xauth.
# Usage: quiet_console_test.sh <program>
set -uo pipefail
program="$(realpath "$1")"
no_locale=(-u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES)
locales=(
  "the caller's|"
  "none|${no_locale[*]}"
  "LC_ALL=C|${no_locale[*]} LC_ALL=C"
  "LANG=POSIX|${no_locale[*]} LANG=POSIX"
  "LANG=xx_YY.UTF-8, not generated|${no_locale[*]} LANG=xx_YY.UTF-8"
)

if [ "${QUIET_CONSOLE_INSIDE:-}" != 1 ]; then
  for tool in xvfb-run Xvfb xauth; do
    command -v "$tool" >/dev/null || { echo "quiet_console: skipped, $tool is missing"; exit 77; }
  done
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  # One X server, one screen for each start, each screen's pixels in a file
  # of its own. A home of the test's own: whatever the session bus or Qt
  # might keep there stays in the scratch folder, and no bus is started.
  screens=()
  for i in "${!locales[@]}"; do screens+=(-screen "$i" 800x640x24); done
  mkdir "$work/home"
  QUIET_CONSOLE_INSIDE=1 QUIET_CONSOLE_WORK="$work" HOME="$work/home" TMPDIR="$work" \
    DBUS_SESSION_BUS_ADDRESS=disabled: \
    xvfb-run --auto-servernum --error-file="$work/xvfb.log" --server-args="${screens[*]} -br -fbdir $work" \
    bash "${BASH_SOURCE[0]}" "$program"
  exit $?
fi

work="$QUIET_CONSOLE_WORK"
cd "$work" || exit 1
display="${DISPLAY%.*}"
failed=0
for i in "${!locales[@]}"; do
  entry="${locales[i]}"
  name="${entry%%|*}"
  read -ra settings <<<"${entry#*|}"
  screen="$work/Xvfb_screen$i"
  cp "$screen" "$work/blank"
  env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY "${settings[@]}" DISPLAY="$display.$i" QT_QPA_PLATFORM=xcb \
    "$program" >"$work/console" 2>&1 &
  game=$!
  # A busy machine has taken seconds to draw the first window.
  drawn=0
  for _ in $(seq 600); do
    cmp -s "$work/blank" "$screen" || { drawn=1; break; }
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if kill "$game" 2>/dev/null; then
    wait "$game" 2>/dev/null
    status=""
  else
    wait "$game"
    status=$?
  fi
  if [ -n "$status" ]; then
    echo "FAIL ($name locale): the game stopped by itself (status $status)"; cat "$work/console"; failed=1
  elif [ "$drawn" = 0 ]; then
    echo "FAIL ($name locale): no window drawn within 60 s"; cat "$work/console"; failed=1
  elif [ -s "$work/console" ]; then
    echo "FAIL ($name locale): the game printed:"; cat "$work/console"; failed=1
  else
    echo "$name locale: drew its window on Xvfb without a word"
  fi
done
exit "$failed"
