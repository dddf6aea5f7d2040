#!/usr/bin/env bash
# Plays one scripted run of the real game (new game, moves, a bomb, game
# over, name entry, About window, new game again) in the sanitizer build
# with LeakSanitizer on, and sorts what is still allocated at exit by who
# allocated it: the project's own code fails the check; what the toolkit
# and system libraries keep (font caches, plugins) is only summed up.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-asan"

bash "$here/scripts/sanitize.sh" --build-only

log="$(mktemp)"
# The run saves a high score: it does so in a folder of its own.
work="$(mktemp -d)"
trap 'rm -rf "$log" "$work"' EXIT
status=0
cd "$work"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" LSAN_OPTIONS="max_leaks=0" \
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  "$build/tests/scripted_run" "$build/sounds" 2>"$log" || status=$?
grep -E '^(done|FAILED):' "$log" || true
if grep -q '^FAILED:' "$log"; then
  echo "The scripted run did not go through." >&2
  exit 1
fi

# Each leak record: its size, then its stack; the allocator's own frames are
# skipped, the first frame after them says who allocated.
awk -v own="$here/" '
  function flush() {
    if (bytes == "") return
    if (owner ~ "^" own) { own_bytes += bytes; own_records++; print "own leak: " bytes " bytes from " owner }
    else { tool_bytes[lib] += bytes; tool_records[lib]++ }
    bytes = ""
  }
  /^(Direct|Indirect) leak of/ { flush(); bytes = $4; owner = ""; lib = ""; next }
  bytes != "" && owner == "" && /^ *#[0-9]+ / {
    fn = $0; sub(/^ *#[0-9]+ 0x[0-9a-f]+ in /, "", fn)
    if (fn ~ /^(operator new|operator delete|malloc|calloc|realloc|strdup|strndup|__interceptor_|__libc_|posix_memalign|aligned_alloc|g_malloc|g_malloc0|g_realloc|g_slice_alloc|g_strdup|g_strndup|g_memdup)/) next
    if (match($0, / \/[^ ]+:[0-9]+/)) { owner = substr($0, RSTART + 1, RLENGTH - 1) }
    else if (match($0, /\(\/[^+)]+/)) { owner = substr($0, RSTART + 1, RLENGTH - 1) }
    else owner = fn
    lib = owner; sub(/.*\//, "", lib); sub(/\.so.*/, ".so", lib)
    if (owner ~ /\/usr\/include\//) lib = "system headers (inlined toolkit code)"
    next
  }
  END {
    flush()
    printf "leaks of the project'\''s own code: %d bytes in %d records\n", own_bytes, own_records
    for (l in tool_bytes) printf "  left by %s: %d bytes in %d records\n", l, tool_bytes[l], tool_records[l]
    exit own_records > 0
  }' "$log"
echo "LeakSanitizer exit status: $status (23 means some leak was reported, all of it counted above)"
