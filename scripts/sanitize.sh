#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there. Any report fails the run.
# With --build-only it stops after the build.
# Leaks are left to scripts/leak_check.sh: the toolkit keeps caches (fonts,
# plugins) until exit that would drown out the project's own.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-asan"
jobs="${JOBS:-2}"

bash "$here/scripts/setup.sh"

# No strict string checks: on a real display the X keyboard library hands
# strndup a counted buffer without a terminator, which is correct, and the
# strict check would read on past it and fail the start.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The instrumented game runs several times slower: a shorter soak keeps CI quick.
export ZORBATRIX_SOAK_EVENTS="${ZORBATRIX_SOAK_EVENTS:-5000}"
if [ ! -f "$build/build.ninja" ]; then
  sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 $sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" >/dev/null
fi
cmake --build "$build" -j"$jobs"
[ "${1:-}" = "--build-only" ] && exit 0
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
