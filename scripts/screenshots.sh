#!/usr/bin/env bash
# Takes the README's screenshots on a virtual X display and writes them to
# docs/screenshots/ (or the folder given). Run it again whenever the look of
# the game changes. QT_SCALE_FACTOR=2 scripts/screenshots.sh /tmp/shots takes
# them as a high-density screen shows the game. A language as the second
# argument takes them in it: scripts/screenshots.sh /tmp/shots-de de.
# --kinds first takes the pictures of every kind of ball instead, without and
# with symbols, that bench/kind_contrast.sh measures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what=()
if [ "${1:-}" = --kinds ]; then what=(--kinds); shift; fi
out="$(realpath -m "${1:-$here/docs/screenshots}")"
if [ -n "${2:-}" ]; then export LANGUAGE="$2"; fi

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
cmake --build "$here/build" --target zorbatrix-screenshots -j2 >/dev/null
mkdir -p "$out"

# An empty working folder: no high-score file, no sounds; the games it plays
# are the same on every run.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1400x24" \
  "$here/build/tools/zorbatrix-screenshots" "$out" "${what[@]}"
