#!/bin/sh
# Runs a test program in a fresh, empty working folder, removed afterwards.
# The game reads and writes "HiScore.dat" by bare name, so tests that run at
# the same time must never share a folder: one test's saved table would be
# the next one's start.
set -u
folder=$(mktemp -d "${TMPDIR:-/tmp}/zorbatrix-test-XXXXXX") || exit 1
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
"$@"
