#!/usr/bin/env bash
# Builds Zorbatrix and starts it in the player's game folder, where it keeps
# its sounds and "HiScore.dat".
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"

game_dir="${XDG_DATA_HOME:-$HOME/.local/share}/zorbatrix"
mkdir -p "$game_dir"
cp -f "$here"/build/sounds/*.wav "$game_dir/"
cd "$game_dir"
exec "$here/build/src/shell/zorbatrix" "$@"
