#!/usr/bin/env bash
# The README's table of keys is the game's own list of keys, as key_table
# writes it, so the two never tell different stories.
# Usage: readme_keys_test.sh <key_table> <README.md>
set -uo pipefail
key_table="$1"
readme="$2"
# The table from its "| key | does |" heading to the first line that is no row.
table="$(awk '/^\| key \| does \|$/ { on = 1 } on && !/^\|/ { exit } on' "$readme")"
if ! diff -u --label "$readme" --label "key_table --markdown" <(printf '%s\n' "$table") <("$key_table" --markdown); then
  echo "FAIL: the table of keys in $readme is not the game's list; put in what key_table --markdown prints"
  exit 1
fi
echo "README.md lists the game's keys"
