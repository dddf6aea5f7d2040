#!/usr/bin/env bash
# Builds the score reader's fuzz target with clang into build-fuzz/ and runs
# it for a while (default 60 seconds; the first argument changes that).
# Skipped when clang is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
build="$here/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2
# New inputs go to the build folder; the committed seeds are only read.
mkdir -p "$build/corpus"
"$build/score_reader_fuzz" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=1024 \
  "$build/corpus" "$here/fuzz/corpus"
