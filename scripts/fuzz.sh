#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for half
# the given time (default 60 seconds in all; the first argument changes that):
# the score reader, and the cue path (header check and decoding).
# Skipped when clang is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
half=$(((seconds + 1) / 2))

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
build="$here/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2
# New inputs go to the build folder; the seeds are only read.
mkdir -p "$build/corpus" "$build/cue-corpus"
"$build/score_reader_fuzz" -max_total_time="$half" -print_final_stats=1 -rss_limit_mb=1024 \
  "$build/corpus" "$here/fuzz/corpus"
# Short inputs: many headers tried rather than a few long decodes.
"$build/cue_fuzz" -max_total_time="$half" -print_final_stats=1 -rss_limit_mb=1024 -max_len=4096 \
  "$build/cue-corpus" "$build/cue-seeds"
