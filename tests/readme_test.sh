#!/usr/bin/env bash
# The README's table of keys and its rules are the game's own, as doc_texts
# writes them from the list of keys and the rules, so the README never tells
# a different story from the game.
# Usage: readme_test.sh <doc_texts> <README.md>
set -uo pipefail
doc_texts="$1"
readme="$2"
written="$(mktemp)"
trap 'rm -f "$written"' EXIT
cp "$readme" "$written" && "$doc_texts" --readme "$written" || exit 1
if ! diff -u --label "$readme" --label "as doc_texts writes it" "$readme" "$written"; then
  echo "FAIL: the keys or the rules in $readme are not the game's; rewrite them with: $doc_texts --readme $readme"
  exit 1
fi
echo "README.md tells the game's keys and rules"
