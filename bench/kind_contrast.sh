#!/usr/bin/env bash
# How far apart the kinds of ball look, without and with symbols, measured on
# screenshots of the real window under Xvfb (see bench/kind_contrast.py).
#
#   bench/kind_contrast.sh [folder for the pictures]
# QT_SCALE_FACTOR=2 bench/kind_contrast.sh measures a high-density screen.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$(mktemp -d)}")"

bash "$here/scripts/screenshots.sh" --kinds "$out" >/dev/null
echo "Without symbols ($out/kinds-plain.png):"
python3 "$here/bench/kind_contrast.py" "$out/kinds-plain.png" "$out/kinds.txt"
echo
echo "With symbols ($out/kinds-symbols.png):"
python3 "$here/bench/kind_contrast.py" "$out/kinds-symbols.png" "$out/kinds.txt"
