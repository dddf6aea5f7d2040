#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
#   build.sh              the game, its tests and benchmarks (test.sh, CI)
#   build.sh --game-only  a fresh build/ gets the game alone, so GoogleTest and
#                         Google Benchmark need not be installed (run.sh)
# ZORBATRIX_WERROR=ON makes every compiler warning an error (CI).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
testing=ON
[ "${1:-}" = "--game-only" ] && testing=OFF
benchmarks="$testing"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING="$testing" -DZORBATRIX_BENCHMARKS="$benchmarks" -DZORBATRIX_WERROR="${ZORBATRIX_WERROR:-OFF}" >/dev/null
else
  # An existing build keeps its settings, but gains the tests when they are
  # asked for, and follows ZORBATRIX_WERROR when it is given.
  changes=()
  if [ "$testing" = ON ] && ! grep -q '^BUILD_TESTING:BOOL=ON$' "$build/CMakeCache.txt"; then
    changes+=(-DBUILD_TESTING=ON)
  fi
  if [ "$benchmarks" = ON ] && ! grep -q '^ZORBATRIX_BENCHMARKS:BOOL=ON$' "$build/CMakeCache.txt"; then
    changes+=(-DZORBATRIX_BENCHMARKS=ON)
  fi
  [ -n "${ZORBATRIX_WERROR:-}" ] && changes+=(-DZORBATRIX_WERROR="$ZORBATRIX_WERROR")
  if [ ${#changes[@]} -gt 0 ]; then cmake "$build" "${changes[@]}" >/dev/null; fi
fi
cmake --build "$build" -j2
