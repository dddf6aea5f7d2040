#!/usr/bin/env bash
# A normal start on a real X server (Xvfb) prints nothing, even in a session
# without a runtime folder and on a machine without a sound card, and under
# any locale: the caller's, none at all, C, POSIX, or one that is not generated.
# Usage: quiet_console_test.sh <program>
set -uo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
no_locale=(-u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES)
locales=(
  "the caller's|"
  "none|${no_locale[*]}"
  "LC_ALL=C|${no_locale[*]} LC_ALL=C"
  "LANG=POSIX|${no_locale[*]} LANG=POSIX"
  "LANG=xx_YY.UTF-8, not generated|${no_locale[*]} LANG=xx_YY.UTF-8"
)
failed=0
for entry in "${locales[@]}"; do
  name="${entry%%|*}"
  read -ra settings <<<"${entry#*|}"
  env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY "${settings[@]}" QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum timeout 4 "$program" >"$work/console" 2>&1
  status=$?
  if [ "$status" -ne 124 ]; then
    echo "FAIL ($name locale): the game stopped by itself (status $status)"; cat "$work/console"; failed=1
  elif [ -s "$work/console" ]; then
    echo "FAIL ($name locale): the game printed:"; cat "$work/console"; failed=1
  else
    echo "$name locale: ran 4 s on Xvfb without a word"
  fi
done
exit "$failed"
