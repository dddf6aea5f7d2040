#!/usr/bin/env bash
# Builds Zorbatrix and starts it in the player's game folder, where it keeps
# its sounds and "HiScore.dat".
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# Two starts at once would build over each other (one fails to link, the
# other finds no program); the second waits here until the first has built.
# The game itself runs without the lock, so a running game blocks no build.
mkdir -p "$here/build"
exec 9>"$here/build/.run.lock"
flock 9
bash "$here/scripts/setup.sh" --game-only
bash "$here/scripts/build.sh" --game-only
exec 9>&-

. "$here/scripts/game_folder.sh"
zorbatrix_settle_home
folder="$(zorbatrix_prepare_folder "$here/build/sounds")"
cd "$folder"
exec "$here/build/src/shell/zorbatrix" "$@"
