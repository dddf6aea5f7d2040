#!/usr/bin/env bash
# Checks the code's form and habits: every tracked C++ file formatted as
# .clang-format says, and clang-tidy (.clang-tidy) clean on src/. Needs the
# compile commands of a configured build/ (scripts/build.sh makes them).
# Fails on the first kind of finding it meets; changes nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run -Werror

if [ ! -f build/compile_commands.json ]; then
  echo "lint: build/compile_commands.json missing: run scripts/build.sh first" >&2
  exit 1
fi
# The Qt moc output of a fresh build is not there yet: tidy what git tracks.
mapfile -t sources < <(git ls-files 'src/*.cpp')
run-clang-tidy -quiet -p build -j "${JOBS:-2}" "${sources[@]/#/$here/}" >build/clang-tidy.log 2>&1 || {
  grep -E 'warning:|error:' build/clang-tidy.log | sort -u >&2
  echo "lint: clang-tidy found the above (whole log: build/clang-tidy.log)" >&2
  exit 1
}
echo "lint: formatted, clang-tidy clean"
